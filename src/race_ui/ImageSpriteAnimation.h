#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// A flip-book on the ui::Image of its object. The frame follows the real clock, so a run may begin at any sprite.
class ImageSpriteAnimation final : public Component {
public:
  std::vector<std::string> Sprites;
  int FrameRate = 0;
  bool loop = false;
  /// Goes on under a pause.
  bool IgnoreTimeScale = false;
  /// A single run clears it on its last sprite.
  bool play = false;

  ui::Image& img() const;

private:
  void onUpdate() override;
};

} // namespace rivet
