#pragma once

#include <map>
#include <string>
#include <vector>

namespace rivet {
class DataNode;
}

namespace rivet::bake {

/// One choice of values for the variables of an entry's `each` table.
struct Variant {
  std::map<std::string, std::string> values;

  /// The text with every {variable} replaced.
  std::string fill(std::string text) const;
};

/// Every combination that the entry's `each` allows; a single empty variant when it has none.
std::vector<Variant> variantsOf(const DataNode& entry);

} // namespace rivet::bake
