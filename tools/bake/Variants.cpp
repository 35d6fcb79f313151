/*
 * Expands an entry's `each` table into its combinations of values, and puts the values of one
 * combination into a text.
 */
#include "bake/Variants.h"

#include "bake/Toml.h"

namespace rivet::bake {

std::string Variant::fill(std::string text) const {
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    // The search resumes behind the inserted value, so a value that holds its own mark cannot
    // loop.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

std::vector<Variant> variantsOf(const DataNode& entry) {
  // The one empty variant is the seed that each variable multiplies: lists of 2 and 3 values give
  // 6 variants, and an empty list leaves none.
  std::vector<Variant> variants(1);
  const DataNode* each = entry.find("each");
  if (!each)
    return variants;
  if (!each->isTable())
    each->fail("expected a table");
  for (const DataNode& values : each->items()) {
    const std::string& name = values.key();
    std::vector<Variant> extended;
    for (const auto& variant : variants)
      for (const auto& value : textsOf(*each, name))
        extended.emplace_back(variant).values[name] = value;
    variants = std::move(extended);
  }
  return variants;
}

} // namespace rivet::bake
