/*
 * Gives typed access to a TOML table and reports faults at their file and line. The getters check
 * the type before they read and leave any complaint to expected, which throws. Getters for lists
 * go through list, so an absent list reads as an empty one.
 */
#include "bake/Table.h"

#include "bake/Files.h"
#include "engine/core/NearestName.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace rivet::bake {

toml::table parseToml(const fs::path& file) {
  try {
    // The file name is passed along so that the parsed nodes carry it, which is where the place of
    // later errors comes from.
    return toml::parse(readFile(file), file.string());
  } catch (const toml::parse_error& error) {
    throw Error({file, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
  }
}

Location Table::where(std::string_view key) const {
  const toml::node* node = table_->get(key);
  // An absent key has no place of its own, so the start of the table stands in for it.
  const auto& source = node ? node->source() : table_->source();
  return {source.path ? *source.path : "", static_cast<int>(source.begin.line)};
}

// Without this check a misspelt key would go unnoticed, as the getters with a default would simply
// use that.
void Table::allow(std::initializer_list<std::string_view> allowed) const {
  for (const auto& key : keys())
    if (std::ranges::find(allowed, key) == allowed.end())
      throw Error(where(key), fmt::format("{}: {}", key, noSuch("key", key, {allowed.begin(), allowed.end()})));
}

std::vector<std::string> Table::keys() const {
  std::vector<std::string> result;
  for (const auto& entry : *table_)
    result.emplace_back(entry.first.str());
  return result;
}

std::string Table::toText() const {
  std::ostringstream text;
  text << *table_;
  return std::move(text).str();
}

std::string Table::text(std::string_view key) const {
  const auto value = (*table_)[key].value<std::string>();
  // The value is empty both for an absent key and for one of another type; expected throws in
  // either case, so the line below always has a text.
  if (!value)
    expected(key, "a text");
  return *value;
}

std::string Table::text(std::string_view key, const std::string& fallback) const {
  // Only an absent key gives the fallback; a key of the wrong type still throws.
  return has(key) ? text(key) : fallback;
}

double Table::number(std::string_view key, double fallback) const {
  // Must come before value_or, which would quietly return the fallback for a text as well.
  if (has(key) && !(*table_)[key].is_number())
    expected(key, "a number");
  return (*table_)[key].value_or(fallback);
}

bool Table::flag(std::string_view key) const {
  if (has(key) && !(*table_)[key].is_boolean())
    expected(key, "true or false");
  return (*table_)[key].value_or(false);
}

std::vector<std::string> Table::texts(std::string_view key) const {
  std::vector<std::string> result;
  for (const auto& item : list(key)) {
    if (item.is_string())
      result.push_back(item.as_string()->get());
    else if (item.is_integer())
      result.push_back(std::to_string(item.as_integer()->get()));
    else
      expected(key, "a list of texts or whole numbers");
  }
  return result;
}

std::vector<double> Table::numbers(std::string_view key, size_t count) const {
  std::vector<double> result;
  for (const auto& item : list(key)) {
    if (!item.is_number())
      expected(key, "a list of numbers");
    result.push_back(item.value_or(0.0));
  }
  // A count of 0 accepts any length. With a count of 2, [1, 2, 3] is refused, while an absent key
  // still gives an empty list.
  if (has(key) && count != 0 && result.size() != count)
    expected(key, fmt::format("a list of {} numbers", count));
  return result;
}

std::vector<Table> Table::tables(std::string_view key) const {
  std::vector<Table> result;
  for (const auto& item : list(key)) {
    if (!item.is_table())
      expected(key, "a list of tables");
    result.emplace_back(*item.as_table());
  }
  return result;
}

Table Table::table(std::string_view key) const {
  static const toml::table none;
  if (has(key) && !(*table_)[key].is_table())
    expected(key, "a table");
  return Table(has(key) ? *(*table_)[key].as_table() : none);
}

const toml::array& Table::list(std::string_view key) const {
  // Static because a reference to it is returned.
  static const toml::array none;
  if (has(key) && !(*table_)[key].is_array())
    expected(key, "a list");
  return has(key) ? *(*table_)[key].as_array() : none;
}

// Always throws, and callers rely on that to go no further.
void Table::expected(std::string_view key, std::string_view what) const {
  throw Error(where(key), has(key) ? fmt::format("'{}' must be {}", key, what) : fmt::format("'{}' is missing", key));
}

} // namespace rivet::bake
