#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "race/effects/Flipbook.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/CarDestroy.h"
#include "race/props/Damager.h"
#include "race/props/ObjectActor.h"
#include "race/props/TruckTrigger.h"
#include "race/props/layout/PropKit.h"

namespace rivet::props {
namespace {

/// How near a truck comes before an obstacle is left to the physics. Until then it costs nothing and cannot topple.
constexpr Vec2 kWakingReach{12, 16};
constexpr float kShadowPerUnit = 0.4f;

/// Lets the body above it go, and then takes its own large trigger out of the simulation.
class Waker : public TruckTrigger {
public:
  Waker() : TruckTrigger(layers::kCar) {}

private:
  void onTruckEnter() override {
    object().findInParents<PhysicsBody>()->setKind(BodyKind::Dynamic);
    object().setActive(false);
  }
};

const DataNode& obstacles() {
  static const DataNode file = DataNode::load("config/obstacles.toml");
  return file;
}

template <class Sound>
Sound soundOf(const DataNode& entry, std::string_view key, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, entry.get<std::string>(key, "none"));
  if (found == names.end())
    entry[key].fail("there is no such sound for an obstacle");
  return Sound(found - names.begin());
}

template <class Kind>
Kind kindOf(const DataNode& entry, std::string_view key, std::optional<Kind> (*named)(std::string_view)) {
  const DataNode* member = entry.find(key);
  const std::optional<Kind> kind = member ? named(member->as<std::string>()) : Kind::none;
  if (!kind)
    member->fail("the effects pool has no such kind");
  return *kind;
}

ObjectActor& addActor(Object& object, const DataNode& entry) {
  // First, or it would miss the hit that breaks the obstacle.
  if (const int damage = entry.get("damage", 0))
    object.add<Damager>(damage);
  auto& actor = object.add<ObjectActor>();
  actor.Health = entry.get<int>("health");
  actor.isCrushCheck = entry.get("counts", true);
  actor.CollisionSound = soundOf<ObjectActor::enCollSound>(entry, "hit", ObjectActor::kCollSounds);
  actor.CrashSound = soundOf<ObjectActor::enCrashSound>(entry, "crash", ObjectActor::kCrashSounds);
  actor.scrap = kindOf(entry, "scrap", Pool::scrapNamed);
  actor.amountScraps = entry.get("pieces", actor.amountScraps);
  actor.explosion = kindOf(entry, "explosion", Pool::explosionNamed);
  return actor;
}

void showDamageStages(ObjectActor& actor, SpriteRenderer& picture, const std::string& stem) {
  actor.damaged.add(&picture, [&picture, stem, full = actor.Health](int health) {
    const int percent = 100 * health / full;
    picture.setSprite(stem + (percent < 40 ? "_2" : percent < 85 ? "_1" : "_0"));
  });
}

/// A wreck stops nothing, but still has to lie on the ground.
void makeParkedCar(Object& root, Vec2 size) {
  root.add<CarDestroy>().OnlyCarDestroy = true;
  Object& chassis = root.addChild("Chassis");
  chassis.layer = layers::kDeadCar;
  chassis.add<BoxCollider>(size);
}

void buildObstacle(Object& root, const DataNode& entry) {
  // The debris and the explosion start from the object, so it goes to the middle and the picture hangs from there.
  const Vec2 size = entry.get<Vec2>("size");
  root.setPosition(root.pose().toWorld({0, size.y / 2}));
  const std::string stem = entry.get("sprite", entry.key());
  const std::string look = entry.get<std::string>("look", "stages");
  auto& picture = root.add<SpriteRenderer>(look == "plain" ? stem : stem + "_0",
                                           stem.starts_with("prop_") ? kMovingOrder : kLocalOrder);
  if (picture.sprite)
    picture.area = Rect::around(picture.sprite->area().centre() - Vec2{0, size.y / 2}, picture.sprite->size());

  root.add<BoxCollider>(size);
  root.add<PhysicsBody>(BodyKind::Kinematic, entry.get<float>("mass"));
  Object& sensor = addTrigger(root, size + kWakingReach, {});
  sensor.layer = layers::kTruckSensor;
  sensor.add<Waker>();
  ObjectActor& actor = addActor(root, entry);
  actor.ShadowSize = size.x * kShadowPerUnit;

  if (look == "stages")
    showDamageStages(actor, picture, stem);
  else if (look == "blinking")
    root.add<Flipbook>(stem + '_', 4.0f);
  else if (look == "car")
    makeParkedCar(root, size);
  else if (look != "plain")
    entry["look"].fail("this is \"stages\", \"blinking\", \"car\" or \"plain\"");
  if (const DataNode* emitter = entry.find("emitter"))
    addEmitterAt(root, emitter->as<std::string>(), {0, size.y / 2});
}

const Registration registration([] {
  for (const DataNode& entry : obstacles().items("standing")) {
    entry.allowOnly({"sprite", "look", "size", "mass", "health", "damage", "counts", "hit", "crash", "scrap", "pieces",
                     "explosion", "emitter"});
    registerProp(entry.key(), Stance::Leaning, [&entry](Object& root, const PropSite&) { buildObstacle(root, entry); });
  }
});

} // namespace

void makeBreakable(Object& object, std::string_view like) { addActor(object, obstacles()["loose"][like]); }

} // namespace rivet::props
