#pragma once

#include <optional>
#include <string>

namespace rivet {

/// One field of a store, kept as XML under a preference key of its own.
class StoredField {
public:
  explicit StoredField(std::string key) : key_(std::move(key)) {}
  virtual ~StoredField() = default;

  /// A text that does not parse is kept under another key, and the field gets its default.
  void LoadField();
  /// Writes the key, without flushing.
  void SaveField();
  virtual void CreateDefaultField() = 0;

private:
  virtual void parse(std::string_view text) = 0;
  virtual const std::string& currentText() = 0;

  std::string key_;
};

template <class Record> class StoredRecord final : public StoredField {
public:
  explicit StoredRecord(std::string key, Record defaults = {});

  Record value;

  /// Takes a record from outside, a save or a cloud copy, and brings its indices into range.
  void replace(const Record& record);
  void CreateDefaultField() override;

private:
  void parse(std::string_view text) override;
  const std::string& currentText() override;

  const Record defaults_;
  /// What `text_` was made from. Most saves find nothing changed, and comparing is far cheaper than writing.
  std::optional<Record> written_;
  std::string text_;
};

} // namespace rivet
