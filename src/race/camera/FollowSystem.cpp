#include "race/camera/FollowSystem.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/ui/Canvas.h"
#include "race/AIMove.h"
#include "race/RaceDisplay.h"
#include "vehicle/RivalParts.h"

namespace rivet {
namespace {

// Against `ZoomOnSpeed`.
constexpr float kSlowZoom = -4;
constexpr float kFlyingZoom = 1;
/// From a rival's centre down to its wheels, in world units.
constexpr float kRivalFoot = 1.6f;
/// The highest that the player's truck may stand in the view, as a share of its height, so that rivals below show.
constexpr float kHighestPlayer = 0.8f;
/// The share of the way that the camera makes up in a second as it sinks for the rivals or rises again.
constexpr float kSinkRate = 8;
/// How many times as fast as its usual pace the view widens to show a rival far below the player.
constexpr float kRivalWideningPace = 3;
/// How far ahead, in seconds, the view looks at a rival that falls faster than the player.
constexpr float kRivalLead = 0.25f;
/// A rival with no ground this near below its centre is in the air.
constexpr float kRivalInTheAir = 4;
/// The narrowest shape that the zoom frames for: a narrower screen sees as much of the track across as a 4:3 one at
/// the same zoom, and more above and below, rather than a truck that fills its width.
constexpr float kNarrowestFramed = 4.0f / 3.0f;

/// The shape that the zoom frames the view as.
float framedAspect(const Camera& camera) { return std::max(camera.aspect(), kNarrowestFramed); }

} // namespace

void FollowSystem::onStart() {
  shake = object().add<CameraShake>();
  shake->cameras.push_back(object().get<Camera>());
}

float FollowSystem::Values::SpeedX() const { return Handle(player->get<PhysicsBody>())->speed(); }

bool FollowSystem::Values::JumpProcessing() const {
  return player && !castRay(player->position(), {0, -1}, JumpHeight, layers::kGround);
}

void FollowSystem::Zoom::Start(Object& _player, Camera& _mainCam) {
  player = _player;
  MainCamera = _mainCam;
  Enabled = true;
}

void FollowSystem::Zoom::ZoomTool() {
  if (!player || !Enabled)
    return;
  if (player->active() && JumpProcessing())
    currentZoom = ZoomOnSpeed + kFlyingZoom;
  else if (!player->active() || slow())
    currentZoom = ZoomOnSpeed + kSlowZoom;
  else if (fast())
    currentZoom = ZoomOnSpeed;
  const float framed = framedAspect(*MainCamera);
  if (const AIMove* opponents = MainCamera->object().get<AIMove>())
    currentZoom = std::min(currentZoom, opponents->widestView(framed));
  const float wanted = std::max(aimedSize(), rivalSize);
  // Widening for a rival is quicker, as the rival is already behind the buttons.
  const bool widening = rivalSize > MainCamera->size;
  const float rate = CameraMoveSpeedZoom * (widening ? kRivalWideningPace : 1);
  MainCamera->size = lerpClamped(MainCamera->size, wanted, rate * world().time.delta());
}

float FollowSystem::Zoom::aimedSize() const {
  // The opponents are shown as far out as the view reaches, however wide it is.
  return currentZoom * framedAspect(*MainCamera) / MainCamera->aspect();
}

void FollowSystem::Offset::Start(Object& _player, Camera& _mainCam) {
  player = _player;
  MainCamera = _mainCam;
  if (MinYDistance > MaxYDistance)
    MinYDistance = MaxYDistance = 0.5f;
  yOffset = player->position().y;
  Enabled = true;
}

/// Works in shares of the view rather than in pixels, so that it holds when the window is resized.
void FollowSystem::Offset::OffsetTool() {
  if (!player || !Enabled)
    return;
  const Rect view = MainCamera->view();
  if (fast())
    xOffset = lerpClamped(xOffset, view.size().x * (1 - xOffsetMax) / 2, world().time.delta());
  else if (slow())
    xOffset = lerpClamped(xOffset, 0.0f, world().time.delta());

  const Vec2 truck = player->position();
  // The band holds for the view as it would be without the sink for rivals; a revived truck's fall may take it higher.
  const float height = view.size().y;
  const float centre = view.centre().y + sink;
  const float top = centre + height * (std::max(MaxYDistance, dropTop) - 0.5f);
  const float bottom = centre + height * (MinYDistance - 0.5f);
  if (truck.y > top || truck.y < bottom)
    yOffset = centre + truck.y - std::clamp(truck.y, bottom, top);
  targetX = truck.x + xOffset;
  sink = lerpClamped(sink, sinkForRivals(truck, view.size()), kSinkRate * world().time.delta());
  MainCamera->object().setPosition({targetX, yOffset - sink});
}

float FollowSystem::Offset::sizeForRival(float widest) const {
  const AIMove* opponents = player ? MainCamera->object().get<AIMove>() : nullptr;
  if (!opponents)
    return 0;
  // Only rivals that the view shows at the opponents' cap, or as it is when it is wider already: a view widened
  // for their sake would bring others in at its edges, and those that it shows must be lifted clear as well.
  const float aspect = MainCamera->aspect();
  const float reach = std::max(opponents->widestView(aspect), MainCamera->size) * aspect;
  // Wider than the zoom ever aims, which frames a narrow screen as a 4:3 one.
  const float framed = framedAspect(*MainCamera);
  const bool widened = MainCamera->size > opponents->widestView(framed) * framed / aspect;
  const float band = 2 * (kHighestPlayer - controlsReach() / ui::screenSize().y);
  const Vec2 camera = MainCamera->object().position();
  float size = 0;
  for (const Object* rival : opponents->shown()) {
    if (std::abs(rival->position().x - camera.x) >= reach)
      continue;
    float depth = player->position().y - rival->position().y;
    // One that falls behind the buttons of a view already widened for it would outrun the widening.
    if (widened && (depth + kRivalFoot) / band > MainCamera->size)
      depth += fallAhead(*rival);
    if (depth <= 0)
      continue;
    // At the widest, one that its wheels alone would keep behind the buttons is still more out than in.
    if (const float whole = (depth + kRivalFoot) / band; whole <= widest)
      size = std::max(size, whole);
    else if (depth / band <= widest)
      size = widest;
  }
  return size;
}

float FollowSystem::Offset::fallAhead(const Object& rival) const {
  const PhysicsBody* body = rival.get<PhysicsBody>();
  if (!body || castRay(rival.position(), {0, -1}, kRivalInTheAir, layers::kGround))
    return 0;
  return std::max(Handle(player->get<PhysicsBody>())->velocity().y - body->velocity().y, 0.0f) * kRivalLead;
}

float FollowSystem::Offset::sinkForRivals(Vec2 truck, Vec2 viewSize) const {
  const float controls = viewSize.y * controlsReach() / ui::screenSize().y;
  const float floor = yOffset - viewSize.y / 2 + controls + kRivalFoot;
  float lowest = floor;
  service<RivalParts>().forEachLive([&](const Object& part) {
    if (part.tag == tags::kCarEnemy && std::abs(part.position().x - targetX) < viewSize.x / 2)
      lowest = std::min(lowest, part.position().y - fallAhead(part));
  });
  // Never so far that the player's own truck climbs out of the top of the view.
  const float most = yOffset - truck.y + viewSize.y * (kHighestPlayer - 0.5f);
  return std::clamp(floor - lowest, 0.0f, std::max(most, 0.0f));
}

} // namespace rivet
