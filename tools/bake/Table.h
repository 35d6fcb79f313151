#pragma once

#include "bake/Error.h"

#include <toml++/toml.h>

#include <vector>

namespace rivet::bake {

toml::table parseToml(const fs::path& file);

/// Checked reading of a TOML table, which must outlive it. Every fault throws an Error with its line.
class Table {
public:
  explicit Table(const toml::table& table) : table_(&table) {}

  /// Where a key stands, or the table itself when it has no such key.
  Location where(std::string_view key = {}) const;

  /// Refuses all other keys, so that a misspelt one is never ignored.
  void allow(std::initializer_list<std::string_view> keys) const;

  bool has(std::string_view key) const { return table_->contains(key); }
  std::vector<std::string> keys() const;

  /// The contents, whatever their layout and comments.
  std::string toText() const;

  std::string text(std::string_view key) const;
  std::string text(std::string_view key, const std::string& fallback) const;
  double number(std::string_view key, double fallback) const;
  bool flag(std::string_view key) const;

  /// The lists are empty when the key is absent. Whole numbers count as texts; a `count` of 0 allows any length.
  std::vector<std::string> texts(std::string_view key) const;
  std::vector<double> numbers(std::string_view key, size_t count = 0) const;
  std::vector<Table> tables(std::string_view key) const;

  /// Empty when the key is absent.
  Table table(std::string_view key) const;

private:
  const toml::array& list(std::string_view key) const;
  [[noreturn]] void expected(std::string_view key, std::string_view what) const;

  const toml::table* table_;
};

} // namespace rivet::bake
