#include "app/config/SettingsAsset.h"

#include <fmt/core.h>

namespace rivet {

std::optional<DataNode> loadSettingsAsset(std::string_view name) {
  const std::string file = fmt::format("config/{}.toml", name);
  if (!std::filesystem::exists(contentPath(file)))
    return std::nullopt;
  return DataNode::load(file);
}

} // namespace rivet
