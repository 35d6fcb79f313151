#pragma once

#include "engine/input/Key.h"

#include <vector>

namespace rivet {
class DataNode;
}

namespace rivet::Velbrin::DebugModule {

struct DebugSettings {
  static constexpr std::string_view kAssetName = "DebugSettings";

  /// Each stands in for the swipe where there is a keyboard.
  std::vector<Key> editorKeys{Key::F12};
  int touchesToSwipe = 3;

  static DebugSettings& instance();
  void read(const DataNode& file);
};

} // namespace rivet::Velbrin::DebugModule
