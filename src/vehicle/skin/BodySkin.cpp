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
constexpr const char* kCarrierName = "DestroyedComponent";

} // namespace

void BodySkin::CheckBodyDetail(int part, float percent) {
  if (percent > 0)
    CheckBodyDetail(percent);
  else if (!BodySprites)
    logInfo("Car2DSkinerModule: The object Body[{}] has been destroyed but you are still trying to access it.", part);
  else if (mayBreakOff())
    DestroyElement(BodySprites->object());
}

void BodySkin::CheckBodyDetail(float percent) {
  if (BodySprites)
    showDamage(percent);
}

void BodySkin::DestroyElement(Object& part) {
  // Each of the truck's damageable parts reports its own end, but there is only one body to lose.
  if (part.parent() && part.parent()->name == kCarrierName)
    return;
  changeLayer(part, layers::kDeadCar);
  if (BodySprites)
    BodySprites->color = kDebrisColor;
  Object& carrier = scenes().main().addChild(kCarrierName, part.position());
  carrier.add<PhysicsBody>(BodyKind::Dynamic, kDebrisMass);
  part.setParent(&carrier);
  prepareDebris(part, carrier);
}

void BodySkin::tint(int color) {
  if (!BodySprites || color < 0 || color >= std::ssize(kBodyTints))
    return;
  const Color paint = color == factoryColor ? kWhite : Color::hex(kBodyTints[std::size_t(color)]);
  BodySprites->color = paint.withAlpha(BodySprites->color.a);
}

void BodySkin::renameForStage(int stage) {
  for (SpriteRenderer* sprite : BodySprites->object().findAllInChildren<SpriteRenderer>())
    showLastDigit(sprite, stage);
}

bool PlayerBodySkin::mayBreakOff() const { return reviveSpent && reviveSpent(); }

void PlayerBodySkin::prepareDebris(Object& part, Object&) {
  if (part.get<Collider>() || !BodySprites || !BodySprites->sprite)
    return;
  const Rect box = BodySprites->sprite->visibleArea();
  part.add<BoxCollider>(box.size() * kWreckSolidShare, box.centre());
}

} // namespace rivet::skin
