#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Particles;

/// Keeps the particles of its object and its children moving in real time, whatever the game's speed.
class IgnorePauseParticle : public Component {
private:
  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  double lastTime = 0;
  Handle<Particles> particle;
};

} // namespace rivet
