/*
 * Turns health reports into damage pictures and, for a spent part, into debris. The base class
 * decides when a part is spent and carries out the separation, while subclasses choose the
 * pictures, whether the part may go, and how its wreck behaves. Tinting covers both parts and is
 * independent of damage.
 */
#include "vehicle/skin/BodySkin.h"

#include "app/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/skin/SpriteNames.h"

#include <array>

namespace rivet::skin {
namespace {

constexpr std::array<std::uint32_t, 8> kBodyTints{0xffc300, 0xff7823, 0x6ebe00, 0x577fdd,
                                                  0xfb57a2, 0x64c8ff, 0xffd68b, 0x676767};
constexpr Color kDebrisColor = Color::hex(0x646464);
constexpr float kDebrisMass = 10000;
/// Fins and horns sink into the ground, so that the wreck does not seem to hover.
constexpr float kWreckSolidShare = 0.75f;
// DestroyElement also recognises a fallen part by this name on its parent.
constexpr const char* kCarrierName = "DestroyedComponent";

} // namespace

void BodySkin::CheckBodyDetail(int part, float percent) {
  SpriteRenderer* sprite = partSprite(part);
  if (percent > 0) {
    if (sprite)
      showDamage(*sprite, percent);
  } else if (!sprite) {
    logInfo("Car2DSkinerModule: The object Body[{}] has been destroyed but you are still trying to access it.", part);
  } else if (mayBreakOff()) {
    // The damage picture is not updated at 0: the part keeps its last one, whether it falls or
    // stays.
    DestroyElement(sprite->object());
  }
}

// This overload breaks nothing off, even at 0.
void BodySkin::CheckBodyDetail(float percent) {
  for (int part = 0; part < kBodyParts; ++part)
    if (SpriteRenderer* sprite = partSprite(part))
      showDamage(*sprite, percent);
}

void BodySkin::DestroyElement(Object& part) {
  // A part that has fallen off can be reported spent again, by the truck's own end.
  if (part.parent() && part.parent()->name == kCarrierName)
    return;
  changeLayer(part, layers::kDeadCar);
  for (SpriteRenderer* sprite : part.findAllInChildren<SpriteRenderer>(Search::All))
    sprite->color = kDebrisColor;
  Object& carrier = scenes().main().addChild(kCarrierName, part.position());
  carrier.add<PhysicsBody>(BodyKind::Dynamic, kDebrisMass);
  part.setParent(&carrier);
  // Comes last, so that the subclass finds the carrier with its body and the part already under
  // it.
  prepareDebris(part, carrier);
}

void BodySkin::tint(int color) {
  if (color < 0 || color >= std::ssize(kBodyTints))
    return;
  // With factoryColor 2, colour 2 gives white, which leaves the picture's own paint as drawn; with
  // -1 it gives 0x6ebe00. Alpha is carried over below, so a see-through truck stays so.
  const Color paint = color == factoryColor ? kWhite : Color::hex(kBodyTints[std::size_t(color)]);
  for (SpriteRenderer* sprite : {BodySprites.get(), FrontSprites.get()})
    if (sprite)
      sprite->color = paint.withAlpha(sprite->color.a);
}

void BodySkin::renameForStage(SpriteRenderer& part, int stage) {
  for (SpriteRenderer* sprite : part.object().findAllInChildren<SpriteRenderer>())
    showLastDigit(sprite, stage);
}

bool PlayerBodySkin::mayBreakOff() const { return reviveSpent && reviveSpent(); }

void PlayerBodySkin::prepareDebris(Object& part, Object&) {
  const SpriteRenderer* picture = part.get<SpriteRenderer>();
  if (part.get<Collider>() || !picture || !picture->sprite)
    return;
  // A visible area of 2 by 1 gives a box of 1.5 by 0.75 around the same centre.
  const Rect box = picture->sprite->visibleArea();
  part.add<BoxCollider>(box.size() * kWreckSolidShare, box.centre());
}

} // namespace rivet::skin
