/*
 * Turns config/obstacles.toml into props and into breaking behaviour for other props. The file is
 * read once into a table of standing obstacles, each registered as a prop, and loose entries,
 * which makeBreakable looks up by name. Both kinds end in addActor, which copies an entry into an
 * ObjectActor. A standing obstacle is held Kinematic with a large sensor around it, and Waker
 * frees it when a truck enters.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/render/Sprite.h"
#include "race/effects/Flipbook.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/CarDestroy.h"
#include "race/props/Damager.h"
#include "race/props/ObjectActor.h"
#include "race/props/TruckTrigger.h"
#include "race/props/layout/PropKit.h"

#include <fmt/core.h>

#include <map>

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
    // The result is used unchecked, so a Waker must sit on or below an object with a PhysicsBody.
    // buildObstacle adds the body before the sensor.
    object().findInParents<PhysicsBody>()->setKind(BodyKind::Dynamic);
    // This switches off only the sensor's own object; the obstacle above it stays active.
    object().setActive(false);
  }
};

/// What an entry of config/obstacles.toml makes of an ObjectActor.
struct Breakable {
  int damage = 0;
  int health = 0;
  bool counts = true;
  ObjectActor::enCollSound hit{};
  ObjectActor::enCrashSound crash{};
  Pool::Scraps scrap{};
  // Left empty when the entry does not say, and the actor then keeps its own default amount.
  std::optional<int> pieces;
  Pool::Explosion explosion{};
};

// The stem is the common start of the picture names, and the look decides which endings are used.
// An empty emitter means that there is none.
struct Obstacle {
  std::string name;
  Breakable breakable;
  Vec2 size;
  float mass = 0;
  std::string stem;
  std::string look;
  std::string emitter;
};

struct Obstacles {
  std::vector<Obstacle> standing;
  // The transparent comparison lets a string_view be looked up without making a std::string.
  std::map<std::string, Breakable, std::less<>> loose;
};

template <class Sound>
Sound soundOf(const DataNode& entry, std::string_view key, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, entry.get<std::string>(key, "none"));
  if (found == names.end())
    entry[key].fail("there is no such sound for an obstacle");
  // The index becomes the enum value, so the third name gives 2 and the names must stand in the
  // enum's order. An entry without the key looks up "none", so that has to be in the list as well.
  return Sound(found - names.begin());
}

template <class Kind>
Kind kindOf(const DataNode& entry, std::string_view key, std::optional<Kind> (*named)(std::string_view)) {
  const DataNode* member = entry.find(key);
  // A missing key means none, while a name that is not known gives an empty optional. The optional
  // can therefore be empty only if member was found, which is why fail may be called on it.
  const std::optional<Kind> kind = member ? named(member->as<std::string>()) : Kind::none;
  if (!kind)
    member->fail("the effects pool has no such kind");
  return *kind;
}

Breakable readBreakable(const DataNode& entry) {
  Breakable breakable{.damage = entry.get("damage", 0),
                      .health = entry.get<int>("health"),
                      .counts = entry.get("counts", true),
                      .hit = soundOf<ObjectActor::enCollSound>(entry, "hit", ObjectActor::kCollSounds),
                      .crash = soundOf<ObjectActor::enCrashSound>(entry, "crash", ObjectActor::kCrashSounds),
                      .scrap = kindOf(entry, "scrap", Pool::scrapNamed),
                      .explosion = kindOf(entry, "explosion", Pool::explosionNamed)};
  // Looked up by hand and not with a fallback, so that an absent key stays distinct from a written
  // 0.
  if (const DataNode* pieces = entry.find("pieces"))
    breakable.pieces = pieces->as<int>();
  return breakable;
}

/// The pictures that a look shows, each of which must exist.
std::vector<std::string> picturesOf(const std::string& stem, const std::string& look) {
  if (look == "stages")
    return {stem + "_0", stem + "_1", stem + "_2"};
  // Only the first frame is checked here, though the Flipbook is given the whole stem to play
  // from.
  if (look == "blinking")
    return {stem + "_0"};
  if (look == "car")
    return {stem + "_0", stem + "_1"};
  return {stem};
}

Obstacle readObstacle(const DataNode& entry) {
  Obstacle obstacle{.name = entry.key(),
                    .breakable = readBreakable(entry),
                    .size = entry.get<Vec2>("size"),
                    .mass = entry.get<float>("mass"),
                    .stem = entry.get("sprite", entry.key()),
                    .look = entry.get<std::string>("look", "stages")};
  constexpr std::string_view kLooks[] = {"stages", "blinking", "car", "plain"};
  if (std::ranges::find(kLooks, obstacle.look) == std::end(kLooks))
    entry["look"].fail("this is \"stages\", \"blinking\", \"car\" or \"plain\"");
  // A missing picture is reported at the "sprite" key if there is one, and otherwise at the entry
  // whose name served as the stem.
  const DataNode* named = entry.find("sprite");
  for (const std::string& picture : picturesOf(obstacle.stem, obstacle.look))
    requireSprite(named ? *named : entry, picture);
  if (const DataNode* emitter = entry.find("emitter"))
    obstacle.emitter = readEmitterName(*emitter);
  return obstacle;
}

Obstacles readObstacles(const DataNode& file) {
  Obstacles obstacles;
  for (const DataNode& entry : file.items("standing"))
    obstacles.standing.push_back(readObstacle(entry));
  for (const DataNode& entry : file.items("loose"))
    obstacles.loose.emplace(entry.key(), readBreakable(entry));
  // This must follow both loops, since a key counts as read only once they have asked for it.
  file.requireAllRead();
  return obstacles;
}

const Obstacles& obstacles() {
  // Loaded at the first call, whether from the registration or from makeBreakable, so neither
  // depends on the other having run. The table then lives unchanged to the end of the program, and
  // references into it stay valid.
  static const Obstacles all = readObstacles(DataNode::load("config/obstacles.toml"));
  return all;
}

ObjectActor& addActor(Object& object, const Breakable& breakable) {
  // First, or it would miss the hit that breaks the obstacle.
  if (breakable.damage)
    object.add<Damager>(breakable.damage);
  auto& actor = object.add<ObjectActor>();
  actor.Health = breakable.health;
  actor.isCrushCheck = breakable.counts;
  actor.CollisionSound = breakable.hit;
  actor.CrashSound = breakable.crash;
  actor.scrap = breakable.scrap;
  actor.amountScraps = breakable.pieces.value_or(actor.amountScraps);
  actor.explosion = breakable.explosion;
  return actor;
}

// Full health is taken when this is called, so the actor's Health must already be set, and above
// zero because it is the divisor.
void showDamageStages(ObjectActor& actor, SpriteRenderer& picture, const std::string& stem) {
  actor.damaged.add(&picture, [&picture, stem, full = actor.Health](int health) {
    // Whole-number division rounds down. With a full health of 40, 34 is 85 percent and shows _0,
    // 33 is 82 and shows _1, 16 is exactly 40 and still shows _1, and 15 is 37 and shows _2.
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

void buildObstacle(Object& root, const Obstacle& obstacle) {
  // The debris and the explosion start from the object, so it goes to the middle and the picture hangs from there.
  const Vec2 size = obstacle.size;
  // Goes through the pose, so on a slope the shift follows the obstacle's own upright. A height of
  // 4 moves it by 2.
  root.setPosition(root.pose().toWorld({0, size.y / 2}));
  const std::string& stem = obstacle.stem;
  const std::string& look = obstacle.look;
  auto& picture = root.add<SpriteRenderer>(look == "plain" ? stem : stem + "_0",
                                           stem.starts_with("prop_") ? kMovingOrder : kLocalOrder);
  // Lowers the picture by the half height that the root was raised, so it stays on the ground.
  if (picture.sprite)
    picture.area = Rect::around(picture.sprite->area().centre() - Vec2{0, size.y / 2}, picture.sprite->size());

  root.add<BoxCollider>(size);
  root.add<PhysicsBody>(BodyKind::Kinematic, obstacle.mass);
  // The reach is split between both sides: an obstacle of 3 by 3 gets a sensor of 15 by 19, which
  // is 6 beyond it left and right and 8 above and below.
  Object& sensor = addTrigger(root, size + kWakingReach, {});
  sensor.layer = layers::kTruckSensor;
  sensor.add<Waker>();
  ObjectActor& actor = addActor(root, obstacle.breakable);
  actor.ShadowSize = size.x * kShadowPerUnit;

  if (look == "stages")
    showDamageStages(actor, picture, stem);
  else if (look == "blinking")
    root.add<Flipbook>(stem + '_', 4.0f);
  else if (look == "car")
    makeParkedCar(root, size);
  if (!obstacle.emitter.empty())
    addEmitterAt(root, obstacle.emitter, {0, size.y / 2});
}

// The lambdas hold references into the table, so they rely on obstacles() handing out the one
// lasting copy and not a temporary.
const Registration registration([] {
  for (const Obstacle& obstacle : obstacles().standing)
    registerProp(obstacle.name, Stance::Leaning,
                 [&obstacle](Object& root, const PropSite&) { buildObstacle(root, obstacle); });
});

} // namespace

// The result is dropped: only the errors matter, and the table used by the props is not replaced.
void readObstacleFile(const DataNode& file) { readObstacles(file); }

void makeBreakable(Object& object, std::string_view like) {
  const auto found = obstacles().loose.find(like);
  if (found == obstacles().loose.end())
    throw ContentError(fmt::format("config/obstacles.toml: there is no loose entry '{}'", like));
  addActor(object, found->second);
}

} // namespace rivet::props
