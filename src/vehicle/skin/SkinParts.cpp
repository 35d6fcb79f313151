/*
 * Puts part levels, ram values and the ghost look on a truck by changing its components in place.
 * Numbered parts are changed by rewriting the tail of the sprite name on show, so that sprite must
 * already carry a name of the right shape; engine levels switch between renderers instead. Tuning
 * reads the colour that GhostAlpha leaves, so ghosting before tuning keeps a ghost's parts from
 * becoming solid again.
 */
#include "vehicle/skin/SkinParts.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/skin/SpriteNames.h"

#include <fmt/core.h>

namespace rivet::skin {
namespace {

constexpr Color kGhostColor = kWhite.withAlpha(0.5f);
constexpr int kGhostDepth = -20;

} // namespace

void Wheels::SetSprite(int type) {
  for (SpriteRenderer* wheel : WheelsSprites)
    showLevel(wheel, type);
}

void Turbo::SetSprite(int level) { showLastDigit(TurboSprite, level); }

void Absorses::SetSprite(int type) { showLastDigit(AbsorsesSprites, type); }

void EngineSkin::SetSprite(int level) {
  // The index moves on for an empty handle too, so a position still equals its level. A level
  // outside the list switches every engine sprite off.
  for (int index = 0; SpriteRenderer * engine : EngineSprites) {
    if (engine)
      engine->setEnabled(index == level);
    ++index;
  }
}

void Tuning::SetSprite(std::span<const int> values) {
  for (std::size_t slot = 0; slot < TuningSprites.size(); ++slot) {
    // A list shorter than the slots leaves the rest unfitted, and values beyond the last slot are
    // ignored.
    const bool fitted = slot < values.size() && values[slot] >= 0;
    if (SpriteRenderer* part = TuningSprites[slot])
      part->setEnabled(fitted);
    if (fitted)
      CheckBodyDetail(slot, values[slot]);
  }
}

void Tuning::CheckBodyDetail(std::size_t slot, int value) {
  SpriteRenderer* part = slot < TuningSprites.size() ? TuningSprites[slot].get() : nullptr;
  if (!part)
    return;
  // Slot 2 with value 3 gives "230", which replaces the last three characters; a value of 10 would
  // give four and eat into the stem.
  part->setSprite(withTail(part->spriteName(), fmt::format("{}{}0", slot, value)));
  const bool isGhost = part->color.a != 1;
  if (!isGhost)
    enableCollider(part->object());
}

void Rocket::SetSprite(std::string_view name, SpriteRenderer* rocket) {
  if (rocket)
    rocket->setSprite(name);
}

void Rendering::GhostAlpha(Object* root) {
  if (!root)
    return;
  for (SpriteRenderer* sprite : root->findAllInChildren<SpriteRenderer>(Search::All))
    sprite->color = kGhostColor;
  // The offset is added to the order that a sprite has, so a second call would move the truck back
  // by 40 in all.
  SetLayerDepth(*root, kGhostDepth);
  for (PhysicsBody* body : root->findAllInChildren<PhysicsBody>(Search::All))
    body->setKind(BodyKind::Kinematic);
  for (Collider* collider : root->findAllInChildren<Collider>(Search::All))
    collider->setEnabled(false);
}

void Rendering::ChangeDefoultSprite(SpriteRenderer* wheel, int blur) {
  // Called for every wheel in every frame, so the usual case builds no string.
  if (!wheel || wheel->spriteName().ends_with(char('0' + blur)))
    return;
  // A blur stage that has no sprite leaves the wheel as it is.
  if (const std::string name = withLastDigit(wheel->spriteName(), blur); findSprite(name))
    wheel->setSprite(name);
}

void Rendering::SetSortingLayer(Object& root, SortingLayer layer) {
  for (Renderer* renderer : root.findAllInChildren<Renderer>(Search::All))
    renderer->sortingLayer = layer;
}

void Rendering::SetLayerDepth(Object& root, int offset) {
  for (SpriteRenderer* sprite : root.findAllInChildren<SpriteRenderer>(Search::All))
    sprite->order += offset;
}

void PlayerRendering::GhostAlpha(Object* root) {
  // The shared part runs first and accepts null. After it only the body on the root itself goes;
  // those on children stay kinematic.
  Rendering::GhostAlpha(root);
  if (PhysicsBody* body = root ? root->get<PhysicsBody>() : nullptr)
    body->destroy();
}

void enableCollider(Object& part) {
  if (Collider* collider = part.get<Collider>())
    collider->setEnabled(true);
}

} // namespace rivet::skin
