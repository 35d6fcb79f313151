#pragma once

#include "bake/Error.h"
#include "engine/core/DataNode.h"

#include <vector>

namespace rivet::bake {

/// A content file read with the game's own strict reader: a fault throws ContentError with its file and line.
DataNode readToml(const fs::path& file);

/// Where a value stands, for faults found later.
Location whereOf(const DataNode& node);

/// Empty when the entry is absent. Whole numbers count as texts.
std::vector<std::string> textsOf(const DataNode& table, std::string_view key);
/// Empty when the entry is absent; a `count` of 0 allows any length.
std::vector<double> numbersOf(const DataNode& table, std::string_view key, std::size_t count = 0);

} // namespace rivet::bake
