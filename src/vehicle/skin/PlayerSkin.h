#pragma once

#include "engine/core/Component.h"
#include "vehicle/skin/BodySkin.h"
#include "vehicle/skin/SkinParts.h"

namespace rivet {

namespace records {
struct CarUpgrades;
}

/// Either skin of a player's truck, on the truck's root object. Callers need not know which one a truck has.
class PlayerSkin : public Component {
public:
  /// Shows a set of upgrades, undamaged. It can be called again, as the garage does after a purchase.
  /// An empty `TuningType` leaves the ram parts as they are; `PaintType` and `color` are -1 for none.
  virtual void Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
                    std::span<const int> TuningType, int PaintType, int color, int weapon) = 0;
  /// `Init` with a truck's record.
  void dress(const records::CarUpgrades& upgrades, int color);

  virtual skin::PlayerBodySkin& body() = 0;
  virtual void blurWheel(SpriteRenderer* wheel, int blur) = 0;
  void makeGhost() { skin::PlayerRendering::GhostAlpha(&object()); }
};

} // namespace rivet
