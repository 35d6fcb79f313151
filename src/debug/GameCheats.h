#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The cheat menu, which lasts until the next scene load.
class GameCheats final : public Component {
public:
  static void Create();
};

} // namespace rivet
