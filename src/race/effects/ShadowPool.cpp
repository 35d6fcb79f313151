/*
 * Lends shadows from a stock created up front and keeps them on the ground under their casters. A
 * Shadow component asks CastShadow for one when it is switched on, which moves an entry from
 * shadowStack to objectsWithShadow. An update moves the entries of missing or inactive casters
 * back to the stack, then lays the others on the ground. None of that updating happens before
 * StartShadows has been called.
 */
#include "race/effects/ShadowPool.h"

#include "app/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace rivet {
namespace {

constexpr int kStock = 100;
constexpr float kReach = 20;
/// Between the two rays, which are two units apart.
constexpr float kSteepestRise = 3;
constexpr float kDarkest = 0.6f;
// With kDarkest this makes a shadow vanish 9 units below its caster, since 0.6 - 9 / 15 is 0; at 3
// units the alpha is 0.4.
constexpr float kFadePerUnit = 1.0f / 15;

std::optional<RayHit> groundBelow(Vec2 point, float reach) { return castRay(point, {0, -1}, reach, layers::kGround); }

} // namespace

Routine Shadow::checkEnabled() {
  // ShadowPool::Add sets the size after adding the component, so the routine may already be
  // running while it is still zero.
  while (size == 0)
    co_await nextStep();
  shadow = ShadowPool::instance().CastShadow(object(), size);
}

ShadowPool::ShadowObject::ShadowObject(Object& pooled) : shadow(pooled), sprite(pooled.get<SpriteRenderer>()) {
  pooled.setActive(true);
}

void ShadowPool::ShadowObject::Enable() {
  shadow->setActive(true);
  shadow->setLocalScale(size);
  active = true;
}

void ShadowPool::ShadowObject::Disable() {
  shadow->setActive(false);
  active = false;
  // Without this, a new caster standing exactly where the last one stood would pass for already
  // laid, and the shadow would stay switched off.
  laidFrom.reset();
}

void ShadowPool::ShadowObject::layOnGround() {
  const Vec2 caster = transform->position();
  if (laidFrom == caster)
    return;
  const auto hit1 = groundBelow(caster + Vec2{-1, 1}, kReach);
  const auto hit2 = groundBelow(caster + Vec2{1, 1}, kReach);
  if (!hit1 || !hit2) {
    sprite->color = kBlack.withAlpha(0);
    // Forgetting the position makes the next update cast the rays again, even for a caster that
    // has not moved.
    laidFrom.reset();
    return;
  }
  // Hits at (4, 0) and (6, 1) give a slope of (2, 1) and put the shadow at their midpoint, (5,
  // 0.5).
  const Vec2 slope = hit2->point - hit1->point;
  const Vec2 place = hit1->point + slope / 2.0f;
  shadow->setPosition(place);
  shadow->setAngle(positiveAngle(angleOf(slope)));
  sprite->color =
      kBlack.withAlpha(std::abs(slope.y) > kSteepestRise ? 0 : kDarkest - (caster.y - place.y) * kFadePerUnit);
  laidFrom = caster;
  if (!active)
    Enable();
}

ShadowPool& ShadowPool::instance() {
  Handle<ShadowPool>& _instance = current<ShadowPool>();
  if (!_instance) {
    _instance = scenes().main().addChild("ShadowPool").add<ShadowPool>();
    _instance->CreatePool(_instance->object());
    _instance->Init(kStock);
  }
  return *_instance;
}

void ShadowPool::Init(int count) {
  PoolBase::Add("Shadow", count);
  for (int i = 0; i < count; ++i)
    if (Object* pooled = GetShadow())
      shadowStack.emplace_back(*pooled);
  for (ShadowObject& spare : shadowStack)
    spare.Disable();
}

void ShadowPool::Add(Object& caster, float size) {
  Shadow& shadow = caster.add<Shadow>();
  shadow.size = size;
  instance().allObjects.push_back(shadow);
}

void ShadowPool::DisableHighObjects(float maxHeight) {
  instance().dropCasters([maxHeight](Shadow& caster) { return !groundBelow(caster.object().position(), maxHeight); });
}

void ShadowPool::DisableSizeLess(float minSize) {
  instance().dropCasters([minSize](Shadow& caster) { return caster.size <= minSize; });
}

void ShadowPool::dropCasters(const std::function<bool(Shadow&)>& unwanted) {
  std::erase_if(allObjects, [&unwanted](Shadow* caster) {
    const bool dropped = caster && unwanted(*caster);
    if (dropped) {
      caster->stopRoutines();
      caster->destroy();
    }
    return dropped || !caster;
  });
}

Object* ShadowPool::CastShadow(Object& caster, float size) {
  // One that came back before its shadow was returned keeps that shadow.
  for (const ShadowObject& used : objectsWithShadow)
    if (used.transform == &caster)
      return used.shadow;
  if (shadowStack.empty())
    return nullptr;
  // Stays switched off until layOnGround has found ground under both rays.
  ShadowObject& taken = objectsWithShadow.emplace_back(shadowStack.back());
  shadowStack.pop_back();
  taken.transform = caster;
  taken.size = size;
  return taken.shadow;
}

void ShadowPool::onUpdate() {
  if (!isStarted)
    return;
  std::erase_if(objectsWithShadow, [this](const ShadowObject& used) {
    const bool casting = used.transform && used.transform->active();
    // std::erase_if tests an entry once, so it goes back to the stack a single time before it is
    // erased.
    if (!casting)
      shadowStack.emplace_back(used).Disable();
    return !casting;
  });
  for (ShadowObject& used : objectsWithShadow)
    used.layOnGround();
}

} // namespace rivet
