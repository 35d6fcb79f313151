/*
 * Builds the props that trucks drive over, from ramps and platforms to bridges. The registration
 * at the end ties each name to a builder, which gets a root object and the site's settings. A
 * builder adds sprites and a deck to drive on and, if the prop moves, bodies, joints or a
 * component that does the moving later. Platforms and awnings are laid out around the middle of
 * their top, while bridges take their ends from the ground through Span, and those made of pieces
 * divide it with jointsOf.
 */
#include "app/Layers.h"
#include "app/Tables.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/Movers.h"
#include "race/props/PhysicsSwitches.h"
#include "race/props/Rotators.h"
#include "race/props/layout/PropKit.h"
#include "race/track/Location.h"

namespace rivet::props {
namespace {

/// Half the thickness of a plank and of a platform.
constexpr float kPlankTop = 0.22f;
constexpr float kPlatformTop = 0.3f;
// How far the upper rope of a rope bridge runs above the planks.
constexpr float kRailHeight = 1.5f;
constexpr Vec2 kLip{1.2f, 0.45f};

/// Level from `left` to `right`, with a short lip at each end that lets a wheel climb on.
std::vector<Vec2> lipped(float left, float right, float top) {

  // For -6, 6 and 0 the outline runs from (-7.2, -0.45) up to (-6, 0), level to (6, 0), and down
  // to (7.2, -0.45).
  return {{left - kLip.x, top - kLip.y}, {left, top}, {right, top}, {right + kLip.x, top - kLip.y}};
}

/// From bank to bank of the hollow that begins at the prop.
struct Span {
  Vec2 from;
  Vec2 to;

  Span(const PropSite& site, float usualLength) {
    // The edges of a pit are rounded, so it rests a little way in from them.
    constexpr float kOverlap = 1;
    // A length of 12 runs from x -1 to 13, so a span over level ground is 14 long. Banks of
    // unequal height make it longer still, as length() measures along the slope.
    const float end = positive(site, "length", usualLength) + kOverlap;
    from = {-kOverlap, site.groundAt(-kOverlap)};
    to = {end, site.groundAt(end)};
  }

  float length() const { return glm::distance(from, to); }
  float angle() const { return angleOf(to - from); }
};

void buildRamp(Object& root, const PropSite& site) {
  constexpr Vec2 kDrawn{6, 2.5f};
  const Vec2 size{positive(site, "length", 9), positive(site, "height", 3)};
  // The picture is scaled from its drawn size to the wanted one: the usual 9 by 3 gives factors of
  // 1.5 and 1.2. The deck is one straight line up to the far top corner.
  addSprite(root, "prop_ramp", {size.x / 2, -0.15f}, kMovingOrder).object().setLocalScale(size / kDrawn);
  makeDeck(root, {{0, -0.1f}, size});
}

bool platformsHover(const PropSite& site) { return site.location.number == kTournamentLocation; }

/// Its origin is the middle of its top.
Object& addPlatform(Object& parent, const PropSite& site, float length) {
  const bool hovers = platformsHover(site);
  Object& deck = parent.addChild("Platform");
  // A length of 20 gives three sections of about 6.67. Anything under 3 would round to none and
  // divide by zero, so there is at least one. Each is stretched 0.1 past both its ends, which
  // makes neighbours overlap and leaves no seam.
  const float sections = std::max(std::round(length / 6), 1.0f);
  const float each = length / sections;
  for (float i = 0; i < sections; ++i)
    stretch(addSprite(deck, hovers ? "w5_platform" : "prop_platform", {each * (i + 0.5f) - length / 2, -kPlatformTop},
                      hovers ? kLocalOrder : kMovingOrder),
            -each / 2 - 0.1f, each / 2 + 0.1f);
  makeDeck(deck, lipped(-length / 2, length / 2, 0));
  return deck;
}

/// Up and out of the view. The tournament's platforms hover instead.
Object& addHangers(Object& parent, const PropSite& site, std::initializer_list<float> places) {
  // The object is returned even when it holds no chains, because buildMovingPlatform adds a
  // component to it.
  Object& chains = parent.addChild("Chains");
  if (!platformsHover(site))
    for (float x : places)
      addChain(chains, {x, -0.2f}, 40);
  return chains;
}

// The prop's origin is the platform's top, so the ground below has a negative height. It is read
// at the tip of the near lip: for a length of 12 that is x -7.2, and ground at -2.5 there is
// refused.
void requireSafeHeight(const PropSite& site, float length) {
  // A truck that drove into it at this height would be left hanging by its belly.
  if (const float clearance = -site.groundAt(-length / 2 - kLip.x); clearance > 1.5f && clearance < 3.4f)
    site.fail("a platform's near end must be at most 1.5 or at least 3.4 above the ground");
}

void buildPlatform(Object& root, const PropSite& site) {
  const float length = positive(site, "length", 12);
  requireSafeHeight(site, length);
  addPlatform(root, site, length);
  addHangers(root, site, {0.6f - length / 2, length / 2 - 0.6f});
}

void buildMovingPlatform(Object& root, const PropSite& site) {
  constexpr float kRest = 0.5f;
  const float length = positive(site, "length", 12);
  Object& deck = addPlatform(root, site, length);
  auto& bob = deck.add<MOVEDOWNUP>();
  bob.MaxPoY = positive(site, "height", 2);
  bob.zatrimka = kRest;
  // The speed is a distance for each frame: a height of 2 and a period of 3 share 4 units among
  // the frames of 3 seconds.
  bob.speed = 2 * bob.MaxPoY / (positive(site, "period", 3) * kFramesPerSecond);
  deck.setLocalPosition({0, bob.MaxPoY});
  addHangers(root, site, {0.6f - length / 2, length / 2 - 0.6f}).add<PositionRecovery>().Obj = deck;
}

void buildRockingPlatform(Object& root, const PropSite& site) {
  Object& deck = addPlatform(root, site, positive(site, "length", 12));
  // The chain and the hinge belong to the root and not to the deck, so they do not tilt with it.
  addHangers(root, site, {0});
  addSprite(root, "prop_hinge", {0, -kPlatformTop}, kFrontOrder);
  auto& rocking = root.add<RockingTransform>();
  rocking.Body = deck.add<PhysicsBody>(BodyKind::Kinematic);
  // The site gives the tilt to one side, but BodyTurn needs the whole turn. A tilt of 8 makes a
  // turn of 16, which starts at -8 and ends at 8. There and back is 32 degrees, so a period of 3
  // needs about 10.7 degrees a second.
  rocking.Tilt = 2 * positive(site, "tilt", 8);
  rocking.Speed = 2 * rocking.Tilt / positive(site, "period", 3);
  deck.setLocalAngle(-rocking.Tilt / 2);
}

void buildAwning(Object& root, const PropSite& site) {
  constexpr float kDrawnWidth = 6;
  constexpr float kDrawnPole = 4.8f;
  const float length = positive(site, "length", 12);
  requireSafeHeight(site, length);
  const float stalls = std::max(std::round(length / kDrawnWidth), 1.0f);
  const float each = length / stalls;
  for (float i = 0; i < stalls; ++i)
    addSprite(root, "w1_awning", {each * (i + 0.5f) - length / 2, 0}, kMovingOrder)
        .object()
        .setLocalScale({each / kDrawnWidth, 1});
  for (float i = 0; i <= stalls; ++i) {
    // There is one pole more than there are stalls, and the outer ones stand half a unit in from
    // the ends: for a length of 12 they are at -5.5, 0 and 5.5. Each is scaled to reach down to
    // the ground under it.
    const float x = (i / stalls - 0.5f) * (length - 1);
    addSprite(root, "w1_awning_pole", {x, 0}, kBackOrder).object().setLocalScale({1, -site.groundAt(x) / kDrawnPole});
  }
  makeDeck(root, lipped(-length / 2, length / 2, 0));
}

void buildSeeSaw(Object& root, const PropSite&) {
  constexpr float kAxle = 1.5f;
  constexpr float kTilt = 16.5f;
  addSprite(root, "prop_seesaw_base", {0, kAxle - 1.75f}, kBackOrder);
  Object& beam = addBody(root, "prop_seesaw", {0, kAxle}, kMovingOrder, BodyKind::Dynamic, 600).object();
  // The near end starts low, so that a truck can climb on. The tilt is set before the hinge is
  // added, as the limits count from this pose: -33 to 0 lets the beam swing from 16.5 to -16.5
  // degrees.
  beam.setLocalAngle(kTilt);
  makeDeck(beam, {{-6.5f, kPlankTop}, {6, kPlankTop}});
  auto& hinge = beam.add<HingeJoint>();
  hinge.setLimits(JointLimits{-2 * kTilt, 0});
  // Tips it back for the next truck.
  hinge.setMotor(JointMotor{50, 3000});
}

/// A kinematic plank that turns about its left end.
PhysicsBody& addFlap(Object& root, Vec2 hinge, float length) {
  // The body's origin is at the hinge, so turning the body swings the plank about its left end.
  // The longer picture is used above a length of 9.
  PhysicsBody& body =
      addBody(root, length > 9 ? "prop_seesaw" : "prop_plank", hinge, kMovingOrder, BodyKind::Kinematic);
  stretch(*body.object().get<SpriteRenderer>(), -0.1f, length + 0.1f);
  makeDeck(body.object(), {{0, 0}, {length, 0}});
  addSprite(root, "prop_hinge", hinge, kFrontOrder);
  return body;
}

void buildDrawbridge(Object& root, const PropSite& site) {
  constexpr float kRaised = 80;
  const Span span(site, 12);
  auto& rotator = addApproach(root, positive(site, "lead", 20)).add<CircleRotator>();
  rotator.Body = addFlap(root, span.from, span.length());
  // It starts 80 degrees above the line between the banks, and the turn of -80 lays it exactly on
  // that line. At 160 degrees a second this takes half a second.
  rotator.Body->object().setLocalAngle(span.angle() + kRaised);
  rotator.Tilt = -kRaised;
  rotator.Speed = 160;
  rotator.FinishSound = CircleRotator::enSound::col_wood;
}

void buildFlipRamp(Object& root, const PropSite& site) {
  auto& rotator = addApproach(root, positive(site, "lead", 20)).add<CircleRotatorPlayer>();
  rotator.Body = addFlap(root, {0, -0.05f}, positive(site, "length", 7));
  // It lies almost flat at 2 degrees until the player comes; the usual turn of 20 then lifts it to
  // 22 in a third of a second.
  rotator.Body->object().setLocalAngle(2);
  rotator.Tilt = positive(site, "tilt", 20);
  rotator.Speed = 60;
}

/// The ends of the pieces of a bridge.
std::vector<Vec2> jointsOf(const PropSite& site, float pieceLength, float sagPerUnit) {
  const Span span(site, 18);
  const float length = span.length();
  // A level span of 20 in pieces of 1.5 gives 13 pieces and 14 joints. There are at least two
  // pieces, which buildRopeBridge relies on.
  const float count = std::max(std::round(length / pieceLength), 2.0f);
  std::vector<Vec2> joints;
  for (float i = 0; i <= count; ++i) {
    const float t = i / count;
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the ends stay on the banks. A
    // span of 20 with 0.012 of sag to a unit hangs 0.24 lower in the middle.
    joints.push_back(lerpClamped(span.from, span.to, t) - Vec2{0, 4 * t * (1 - t) * sagPerUnit * length});
  }
  return joints;
}

/// Its origin is the middle of its top.
PhysicsBody& addSpanPiece(Object& root, Vec2 from, Vec2 to, BodyKind kind, float mass) {
  Object& piece = root.addChild("Piece", (from + to) / 2.0f);
  // Turned along the line between its joints, the piece has its ends at -half and half on its own
  // x axis, where the rope bridge puts its hinges.
  piece.setLocalAngle(angleOf(to - from));
  const float half = glm::distance(from, to) / 2;
  makeDeck(piece, {{-half, 0}, {half, 0}});
  return piece.add<PhysicsBody>(kind, mass);
}

void buildRopeBridge(Object& root, const PropSite& site) {
  const std::vector<Vec2> joints = jointsOf(site, 1.5f, 0.012f);
  PhysicsBody* previous = nullptr;
  Vec2 half{};
  for (std::size_t i = 1; i < joints.size(); ++i) {
    PhysicsBody& body = addSpanPiece(root, joints[i - 1], joints[i], BodyKind::Dynamic, 90);
    Object& plank = body.object();
    half = {glm::distance(joints[i - 1], joints[i]) / 2, 0};
    body.setDrag(2, 2);
    // Each plank is hinged at its left end to the one before it, and the exchange hands this plank
    // on to the next. The first has none before it and passes nullptr.
    plank.add<HingeJoint>(std::exchange(previous, &body), -half);
    addSprite(plank, "prop_bridge_plank", {0, -0.2f}, kMovingOrder).object().setLocalScale(1.3f);
    stretch(addSprite(plank, "prop_rope", {0, kRailHeight}, kBackOrder), -half.x - 0.15f, half.x + 0.15f);
    // This rope is stretched from 0 to the rail's height along x, then turned to stand upright.
    stretch(addSprite(plank, "prop_rope", {}, kBackOrder), 0, kRailHeight).object().setLocalAngle(90);
  }
  // The last plank also needs a hinge at its right end, so `half` and `previous` are kept beyond
  // the loop.
  previous->object().add<HingeJoint>(nullptr, half);
  for (Vec2 end : {joints.front(), joints.back()})
    addSprite(root, "prop_bridge_post", end, kFrontOrder);
}

void buildAqueduct(Object& root, const PropSite& site) {
  constexpr float kDrawnWidth = 8;
  const Span span(site, 16);
  // A level span of 18 gets two arches, each 9 wide and so scaled by 1.125. Only their places
  // follow the slope, while the deck is a single line from bank to bank.
  const float arches = std::max(std::round(span.length() / kDrawnWidth), 1.0f);
  for (float i = 0; i < arches; ++i)
    addSprite(root, "w2_aqueduct", lerpClamped(span.from, span.to, (i + 0.5f) / arches), kBackOrder)
        .object()
        .setLocalScale({span.length() / arches / kDrawnWidth, 1});
  makeDeck(root, {span.from, span.to});
}

void buildIceBridge(Object& root, const PropSite& site) {
  /// The nose of a truck is this far past a piece before it falls.
  constexpr float kHold = 8;
  /// Heavier than life, or a fast truck would leave the collapse off the screen before it showed.
  constexpr float kGravityScale = 5;
  const std::vector<Vec2> joints = jointsOf(site, 2, 0);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    PhysicsBody& body = addSpanPiece(root, joints[i - 1], joints[i], BodyKind::Kinematic, 30);
    body.setGravityScale(kGravityScale);
    SpriteRenderer& ice = addSprite(body.object(), "w3_bridge", {0, -0.35f}, kLocalOrder);
    ice.color = Color::hex(0xa8d8ff);
    ice.object().setLocalScale({1.08f, 1.5f});
    // With nothing to land on, a piece would fall for the rest of the race.
    Object& core = body.object().addChild("Core");
    core.layer = layers::kDeadCar;
    core.add<BoxCollider>(Vec2{1.2f, 0.5f}, Vec2{0, -0.3f});
    // Each trigger wakes only its own piece, so the bridge falls piece by piece behind the truck.
    // A piece that ends at x 1 has its trigger at x 9.
    addTrigger(root, {1, 8}, joints[i] + Vec2{kHold, 3}).add<AwakePhysIfCar>().KinematicObjects = {body};
  }
}

void addFloe(Object& root, Vec2 top) {
  constexpr float kDip = 0.35f;
  PhysicsBody& body = addBody(root, "w3_floe", top - Vec2{0, 0.5f}, kLocalOrder, BodyKind::Kinematic, 150);
  // The body's centre is 0.5 below `top` and the deck 0.5 above that centre, so the deck lies
  // exactly at `top`.
  makeDeck(body.object(), lipped(-2.8f, 2.8f, 0.5f));
  auto& rail = body.object().add<SliderJoint>(nullptr, 90.0f);
  // The rail points upwards, so the floe can sink 0.35 below where it was built but never rise
  // above it.
  rail.setLimits(JointLimits{-kDip, 0});
  // Enough to float it, but not with a truck on top.
  rail.setMotor(JointMotor{1, 6000});
  addTrigger(root, {6, 4}, top + Vec2{0, 2}).add<ElevatorObj>().rb2d = body;
}

void buildFloes(Object& root, const PropSite& site) {
  constexpr float kRoomForEach = 6.4f;
  constexpr float kAboveTheRim = 0.1f;
  // Only the ends' heights and the joints' x are used, so all floes lie level. The usual level
  // span of 20 holds three, about 6.67 apart.
  const std::vector<Vec2> gaps = jointsOf(site, kRoomForEach, 0);
  // The lower end is the rim, as the other may lie on a cliff above the pool.
  const float top = std::min(gaps.front().y, gaps.back().y) + kAboveTheRim;
  for (std::size_t i = 1; i < gaps.size(); ++i)
    addFloe(root, {(gaps[i - 1].x + gaps[i].x) / 2, top});
}

void buildMagicBridge(Object& root, const PropSite& site) {
  constexpr float kSeed = 0.2f;
  constexpr float kFramesToFullSize = 4;
  const Span span(site, 18);
  Object& deck = addPlatform(root, site, span.length());
  // The platform is built around its middle, so it goes to the middle of the span. This must come
  // before the runes are added, as they take their place from the deck.
  deck.setLocalPosition((span.from + span.to) / 2.0f);
  deck.setLocalAngle(span.angle());
  // The deck waits at a fifth of its size until a truck on the car layer reaches the trigger of
  // Appear.
  deck.setLocalScale(kSeed);
  Object& runes = addSprite(root, "prop_magic_circle", deck.localPosition(), kBackOrder).object();
  root.add<MagicCircle>().Target = runes;
  auto& appear = addApproach(root, positive(site, "lead", 10)).add<Appear>();
  appear.CollideLayers = layers::kCar;
  appear.Target = deck;
  appear._Time = kFramesToFullSize;
}

// The builders that read the ground through the site are all registered as Upright. The Leaning
// ones, Ramp, SeeSaw and FlipRamp, do not read it.
const Registration registration([] {
  registerProp("Ramp", Stance::Leaning, buildRamp);
  registerProp("Platform", Stance::Upright, buildPlatform);
  registerProp("MovingPlatform", Stance::Upright, buildMovingPlatform);
  registerProp("RockingPlatform", Stance::Upright, buildRockingPlatform);
  registerProp("Awning", Stance::Upright, buildAwning);
  registerProp("Aqueduct", Stance::Upright, buildAqueduct);
  registerProp("SeeSaw", Stance::Leaning, buildSeeSaw);
  registerProp("Drawbridge", Stance::Upright, buildDrawbridge);
  registerProp("FlipRamp", Stance::Leaning, buildFlipRamp);
  registerProp("RopeBridge", Stance::Upright, buildRopeBridge);
  registerProp("IceBridge", Stance::Upright, buildIceBridge);
  registerProp("Floes", Stance::Upright, buildFloes);
  registerProp("MagicBridge", Stance::Upright, buildMagicBridge);
});

} // namespace
} // namespace rivet::props
