#pragma once

#include "engine/core/Component.h"

namespace rivet {

class SpriteRenderer;
struct Sprite;

/// Has the sprite of its object loop through the pictures `prefix`0, `prefix`1, ... in game time.
class Flipbook : public Component {
public:
  /// `lead` puts it that many seconds ahead, so that neighbours do not move as one.
  Flipbook(std::string_view prefix, float framesPerSecond, float lead = 0);

private:
  void onCreate() override;
  void onUpdate() override;

  std::vector<const Sprite*> frames_;
  float framesPerSecond_;
  float lead_;
  Handle<SpriteRenderer> renderer_;
};

} // namespace rivet
