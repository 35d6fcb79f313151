/*
 * Wraps the strict reader for the bakers: whole files become nodes, and list entries become plain
 * vectors, where an absent entry gives an empty vector and a wrong one throws.
 */
#include "bake/Toml.h"

#include "bake/Files.h"

#include <fmt/core.h>

#include <cmath>

namespace rivet::bake {

DataNode readToml(const fs::path& file) { return DataNode::parse(readFile(file), file.string()); }

Location whereOf(const DataNode& node) { return {node.fileName(), node.line()}; }

std::vector<std::string> textsOf(const DataNode& table, std::string_view key) {
  std::vector<std::string> texts;
  for (const DataNode& item : table.items(key)) {
    // A number equal to its truncation is written as an int, so 3.0 gives "3", while 2.5 reaches
    // the failure below.
    if (item.isNumber() && std::trunc(item.as<double>()) == item.as<double>())
      texts.push_back(fmt::format("{}", item.as<int>()));
    else if (item.isText())
      texts.push_back(item.as<std::string>());
    else
      table[key].fail("expected a list of texts or whole numbers");
  }
  return texts;
}

std::vector<double> numbersOf(const DataNode& table, std::string_view key, std::size_t count) {
  const DataNode* entry = table.find(key);
  if (!entry)
    return {};
  // A present but empty list passes only with a `count` of 0, so callers that ask for 4 numbers
  // get none or exactly 4.
  if (!entry->isList() || (count != 0 && entry->items().size() != count))
    entry->fail(count == 0 ? std::string("expected a list of numbers")
                           : fmt::format("expected a list of {} numbers", count));
  std::vector<double> numbers;
  for (const DataNode& item : entry->items())
    numbers.push_back(item.as<double>());
  return numbers;
}

} // namespace rivet::bake
