#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rivet {

/// A value of a JSON document from outside. Nothing here throws: what is absent or of another kind reads as empty.
class Json {
public:
  /// Nothing for a text that is not JSON, or is nested deeper than any honest document.
  static std::optional<Json> parse(std::string_view text);
  /// A JSON string, with its quotes. Bytes that are not UTF-8 are replaced.
  static std::string quote(std::string_view text);

  /// The name that it has in its object.
  const std::string& key() const { return key_; }
  bool isObject() const { return std::holds_alternative<Object>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

  /// The items of an array or the members of an object, in the document's order.
  const std::vector<Json>& items() const { return items_; }
  /// The last member of that name, or a null value.
  const Json& operator[](std::string_view key) const;

  std::optional<std::string> text() const;
  /// Of a number (rounded), a truth value, or a text that holds a whole number.
  std::optional<int> integer() const;

private:
  friend class JsonBuilder;
  struct Object {};
  struct Array {};

  std::string key_;
  std::variant<std::monostate, bool, double, std::string, Object, Array> value_;
  std::vector<Json> items_;
};

} // namespace rivet
