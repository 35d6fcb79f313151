#include "bake/Variants.h"

#include "bake/Table.h"

namespace rivet::bake {

std::string Variant::fill(std::string text) const {
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

std::vector<Variant> variantsOf(const Table& entry) {
  const Table each = entry.table("each");
  std::vector<Variant> variants(1);
  for (const auto& name : each.keys()) {
    std::vector<Variant> extended;
    for (const auto& variant : variants)
      for (const auto& value : each.texts(name))
        extended.emplace_back(variant).values[name] = value;
    variants = std::move(extended);
  }
  return variants;
}

} // namespace rivet::bake
