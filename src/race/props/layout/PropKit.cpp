/*
 * Implements the small building blocks that the prop builders share: checked parameters, triggers,
 * bodies, decks and pictures. Each adds to the object it is given and keeps no state.
 */
#include "race/props/layout/PropKit.h"

#include "app/Layers.h"

namespace rivet::props {

// The fallback passes the same check, and zero is refused, so callers may divide by the result.
float positive(const PropSite& site, std::string_view key, float fallback) {
  const float value = site.get(key, fallback);
  if (value <= 0)
    site.fail("'" + std::string(key) + "' must be above 0");
  return value;
}

Object& addTrigger(Object& parent, Vec2 size, Vec2 centre) {
  Object& trigger = parent.addChild("Trigger");
  trigger.add<BoxCollider>(size, centre).setTrigger();
  return trigger;
}

Object& addApproach(Object& parent, float lead) {
  constexpr float kHeight = 120;
  // A lead of 14 covers x from -14 to 0 and y from -60 to 60.
  return addTrigger(parent, {lead, kHeight}, {-lead / 2, 0});
}

PhysicsBody& addBody(Object& parent, std::string_view sprite, Vec2 position, int order, BodyKind kind, float mass) {
  return addSprite(parent, sprite, position, order).object().add<PhysicsBody>(kind, mass);
}

void makeDeck(Object& object, std::vector<Vec2> surface) {
  object.tag = tags::kGround;
  object.layer = layers::kDeck;
  object.add<EdgeCollider>(std::move(surface));
}

// Keeps the sprite's own top and bottom. Without a sprite there is nothing to measure, and the
// picture is returned unchanged.
SpriteRenderer& stretch(SpriteRenderer& picture, float left, float right) {
  if (picture.sprite)
    picture.area = Rect{{left, picture.sprite->area().min.y}, {right, picture.sprite->area().max.y}};
  return picture;
}

void addHousing(Object& parent) { addSprite(parent, "prop_spike_base", {0, 0.3f}, kFrontOrder); }

void addChain(Object& parent, Vec2 foot, float length) {
  constexpr float kHalfWidth = 0.3f;
  SpriteRenderer& chain = addSprite(parent, "prop_chain", foot, kBackOrder);
  // Tiled, so a longer chain repeats its links and does not stretch them.
  chain.fit = SpriteRenderer::Fit::Tile;
  chain.area = Rect{{-kHalfWidth, 0}, {kHalfWidth, length}};
}

} // namespace rivet::props
