#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace rivet {
class Object;
class SpriteRenderer;
} // namespace rivet

namespace rivet::skin {

/// A truck's damageable parts: the body, part 0, and its nose, part 1.
inline constexpr int kBodyParts = 2;

/// The body of any truck, in two damageable parts: each shows its own damage, and falls off as debris.
class BodySkin {
public:
  /// Part 0, and what the whole body is measured by.
  Handle<SpriteRenderer> BodySprites;
  /// Part 1, the nose, drawn over the front of the body.
  Handle<SpriteRenderer> FrontSprites;
  /// The colour that the body is drawn in already, and so gets no tint for; -1 for a body drawn in primer.
  int factoryColor = -1;

  virtual ~BodySkin() = default;

  /// The health module's part callback: that part shows its damage, and at 0 it may fall off.
  void CheckBodyDetail(int part, float percent);
  /// Shows the damage stage of that much health on both parts.
  void CheckBodyDetail(float percent);
  /// Takes `part` off the truck as grey debris with a body of its own.
  void DestroyElement(Object& part);
  /// Null for a part that the template lacks; a part that has fallen off still has its sprite.
  SpriteRenderer* partSprite(int part) const { return part == 1 ? FrontSprites : BodySprites; }

protected:
  /// Colours 0 to 7; any other leaves the tint.
  void tint(int color);
  /// Gives the part and every sprite under it the stage as its last digit.
  static void renameForStage(SpriteRenderer& part, int stage);
  bool isBody(const SpriteRenderer& part) const { return &part == BodySprites.get(); }

private:
  virtual void showDamage(SpriteRenderer& part, float percent) = 0;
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
