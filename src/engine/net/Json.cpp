/*
 * Reads JSON text into a tree of Json values and answers lookups on it. The parser calls
 * JsonBuilder once per event; the builder appends each value to the innermost open container, and
 * a handler that returns false ends the parse with no result. Lookups return a null value or an
 * empty optional instead of failing, so they can be chained.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace rivet {

/// Builds from the parser's events, which keeps the members' order and takes linear time on any input.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
  Json root;

  bool null() override { return add(std::monostate()); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(double(value)); }
  bool number_unsigned(number_unsigned_t value) override { return add(double(value)); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::Object()); }
  bool start_array(std::size_t) override { return open(Json::Array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
  static constexpr std::size_t kDeepest = 64;

  // The first value becomes the root; later ones join the innermost open container. Taking key_
  // leaves it empty, so array items have no name.
  template <class T> bool add(T value) {
    last_ = open_.empty() ? &root : &open_.back()->items_.emplace_back();
    last_->key_ = std::exchange(key_, {});
    last_->value_.emplace<T>(std::move(value));
    return true;
  }
  // The 64th nested container is accepted and the 65th stops the parse.
  template <class T> bool open(T kind) {
    add(kind);
    open_.push_back(last_);
    return open_.size() <= kDeepest;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // These pointers into items_ vectors stay valid because a container gains no further item until
  // the child opened last in it has closed.
  std::vector<Json*> open_;
  Json* last_ = nullptr;
  std::string key_;
};

std::optional<Json> Json::parse(std::string_view text) {
  JsonBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder))
    return {};
  return std::move(builder.root);
}

std::string Json::quote(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Searching from the back makes the last of duplicate names win. The shared null outlives any
// caller's reference.
const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const auto found = std::ranges::find(items_.rbegin(), items_.rend(), key, &Json::key_);
  return isObject() && found != items_.rend() ? *found : null;
}

std::optional<std::string> Json::text() const {
  const auto* value = std::get_if<std::string>(&value_);
  return value ? std::optional(*value) : std::nullopt;
}

// 2.5 gives 3 and true gives 1. The range test comes before rounding, so the result fits an int. A
// text must be used up entirely: "-7" is read, "7px" and "" are not.
std::optional<int> Json::integer() const {
  if (const auto* truth = std::get_if<bool>(&value_))
    return *truth;
  if (const auto* number = std::get_if<double>(&value_); number && std::abs(*number) < std::numeric_limits<int>::max())
    return int(std::lround(*number));
  if (const auto* digits = std::get_if<std::string>(&value_)) {
    int value = 0;
    const char* end = digits->data() + digits->size();
    if (const auto read = std::from_chars(digits->data(), end, value); read.ec == std::errc() && read.ptr == end)
      return value;
  }
  return {};
}

} // namespace rivet
