#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>

namespace rivet {

class ClipPlayer;

/// A prize that bursts out over its window for a moment. It takes no input.
class PrizeShow final : public Component {
public:
  static constexpr const char* kClip = "Prize";

  Handle<ClipPlayer> player;
  Handle<ui::Image> picture;
  Handle<ui::Label> caption;

  void play(std::string sprite, std::string text, Action onEnd = {});
  /// With a heap that suits the sum.
  void playCoins(int coins, Action onEnd = {});
  void playFuel(int units, Action onEnd = {});
};

std::string coinHeapSprite(int coins);
std::string fuelHeapSprite(int units);

} // namespace rivet
