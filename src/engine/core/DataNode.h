#pragma once

#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <memory>
#include <variant>

namespace rivet {

/// A value of a TOML document that knows its file and line. Whatever does not fit throws ContentError.
///
/// A table remembers which keys its reader asked for, so that once a file is read `requireAllRead` can refuse
/// every entry that nothing looked at: a misspelt key is an error, never a setting silently left at its default.
class DataNode {
public:
  /// From baked content, such as "config/map.toml".
  static DataNode load(std::string_view relative);
  static DataNode parse(std::string_view text, std::string fileName);

  /// The name that it has in its table.
  const std::string& key() const { return key_; }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isList() const { return std::holds_alternative<List>(value_); }
  bool isTable() const { return std::holds_alternative<Table>(value_); }

  /// Null when the table lacks it.
  const DataNode* find(std::string_view key) const;
  const DataNode& operator[](std::string_view key) const;

  /// The items of a list or the entries of a table, in the file's order.
  const std::vector<DataNode>& items() const;
  /// The same of an entry that may be absent.
  const std::vector<DataNode>& items(std::string_view key) const;

  /// bool, int, float, double, std::string, Vec2 (`[x, y]`) or Color ("#rrggbb" or "#rrggbbaa").
  template <class T> T as() const;
  template <class T> T get(std::string_view key) const { return (*this)[key].as<T>(); }
  template <class T> T get(std::string_view key, T fallback) const {
    const DataNode* entry = find(key);
    return entry ? entry->as<T>() : fallback;
  }
  /// Empty when the entry is absent.
  template <class T> std::vector<T> list(std::string_view key) const {
    std::vector<T> values;
    for (const DataNode& item : items(key))
      values.push_back(item.as<T>());
    return values;
  }

  /// Catches misspelt keys.
  void allowOnly(std::initializer_list<std::string_view> keys) const;
  /// Throws for the first entry, at any depth, that no reader asked for, naming the nearest key that was asked
  /// for: "f.toml:12: eachStrat: no such setting; did you mean eachStart?". `noun` is what a key is called there.
  void requireAllRead(std::string_view noun = "key") const;

  /// "file:line".
  std::string where() const;
  const std::string& fileName() const;
  int line() const { return line_; }
  /// The value written out in full, the same for the same value whatever the layout and comments. It counts as
  /// reading nothing.
  std::string toText() const;
  /// "file:line: key: reason".
  [[noreturn]] void fail(std::string_view reason) const;
  /// "file:line: reason", for a value that names something which does not exist.
  [[noreturn]] void failHere(std::string_view reason) const;

private:
  friend struct TomlReader;
  struct List {};
  struct Table {};

  std::shared_ptr<const std::string> file_;
  int line_ = 0;
  std::string key_;
  std::variant<Table, List, bool, double, std::string> value_{Table{}};
  std::vector<DataNode> items_;
  /// What readers have done with it; reading does not change the value.
  mutable bool read_ = false;
  mutable std::vector<std::string> asked_;
};

template <> bool DataNode::as() const;
template <> int DataNode::as() const;
template <> float DataNode::as() const;
template <> double DataNode::as() const;
template <> std::string DataNode::as() const;
template <> Vec2 DataNode::as() const;
template <> Color DataNode::as() const;

} // namespace rivet
