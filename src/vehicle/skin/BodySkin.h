#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace rivet {
class Object;
class SpriteRenderer;
} // namespace rivet

namespace rivet::skin {

/// The body of any truck: it shows damage, and falls off as debris.
class BodySkin {
public:
  Handle<SpriteRenderer> BodySprites;
  /// The colour that the body is drawn in already, and so gets no tint for; -1 for a body drawn in primer.
  int factoryColor = -1;

  virtual ~BodySkin() = default;

  /// The health module's part callback.
  void CheckBodyDetail(int part, float percent);
  /// Shows the damage stage of that much health.
  void CheckBodyDetail(float percent);
  /// Takes `part` off the truck as grey debris with a body of its own.
  void DestroyElement(Object& part);

protected:
  /// Colours 0 to 7; any other leaves the tint.
  void tint(int color);
  /// Gives the body and every sprite under it the stage as its last digit.
  void renameForStage(int stage);

private:
  virtual void showDamage(float percent) = 0;
  virtual bool mayBreakOff() const = 0;
  /// `carrier` is the new object that `part` now hangs under.
  virtual void prepareDebris(Object& part, Object& carrier) = 0;
};

/// A player's body stays on while the race can still revive the truck, and then lands as a solid wreck.
class PlayerBodySkin : public BodySkin {
public:
  /// Without it the body never breaks off.
  std::function<bool()> reviveSpent;

private:
  bool mayBreakOff() const override;
  void prepareDebris(Object& part, Object& carrier) override;
};

} // namespace rivet::skin
