#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The cheat menu, which lasts until the next scene load.
class GameCheats final : public Component {
public:
  /// Shows the scene's menu, making it if need be.
  static void Create();
  void Show();

private:
  int cheatsWindowID = -1;
};

} // namespace rivet
