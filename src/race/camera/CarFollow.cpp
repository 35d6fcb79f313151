#include "race/camera/CarFollow.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "race/ObjectsActivator.h"
#include "race/RaceManager.h"
#include "vehicle/Truck.h"

namespace rivet {
namespace {

/// Where the ground sits in the view of a drop, from the bottom: above the thumb buttons, with room to spare.
constexpr float kDropGroundShare = 0.3f;
/// Where the dropping truck sits at first, from the bottom, clear of the counters at the top.
constexpr float kDropTruckShare = 0.72f;
/// No revive drops from higher than this.
constexpr float kDropReach = 60;
/// The widest that the view gets to show a rival far below the player, as a camera size.
constexpr float kWidestForRival = 28;
/// Between the truck and the edges of the room beside a window over the start, in pixels.
constexpr float kCoverMargin = 16;
/// The view draws back no further than this for a window over the start; else it stays as it is.
constexpr float kFurthestDrawBack = 3;
/// How much of the way the view makes as the window opens or closes, a second.
constexpr float kFramingRate = 2.5f;

} // namespace

CarFollow* CarFollow::instance() { return current<CarFollow>(); }

void CarFollow::onCreate() { current<CarFollow>() = this; }

void CarFollow::StartFollow() {
  if (RaceManager* race = RaceManager::instance())
    race->onEnemyKilledEvent.add(this, &CarFollow::Shake);
  const Handle<Camera> camera = Camera::main();
  offset.Start(*car, *camera);
  zoom.Start(*car, *camera);
}

void CarFollow::Shake() {
  if (shake)
    shake->shake();
}

void CarFollow::FrameDrop() {
  const Handle<Camera> camera = Camera::main();
  if (!car || !camera)
    return;
  const Vec2 truck = car->position();
  const std::optional<RayHit> ground = castRay(truck, {0, -1}, kDropReach, layers::kGround);
  if (!ground)
    return;
  const float height = std::max(2 * camera->size, ground->distance / (kDropTruckShare - kDropGroundShare));
  dropSize_ = camera->size = height / 2;
  offset.dropTop = kDropTruckShare;
  offset.yOffset = ground->point.y + height * (0.5f - kDropGroundShare);
  camera->object().setPosition({truck.x + offset.xOffset, offset.yOffset});
}

/// The zoom would close in on a truck that is high over the ground; until it comes near, the view stays as wide.
void CarFollow::holdDropInView() {
  if (dropSize_ == 0)
    return;
  if (!car || !car->active() || !zoom.JumpProcessing()) {
    dropSize_ = offset.dropTop = 0;
    return;
  }
  Camera& camera = *Camera::main();
  camera.size = std::max(camera.size, dropSize_);
}

/// The sink cannot always show a rival far below the player over the thumb buttons. Then the view widens, from the
/// moment that one would be behind them until the usual aim shows it whole.
void CarFollow::frameRivals() {
  // Beyond the widest it would show more rivals at its edges.
  const float wanted = offset.sizeForRival(kWidestForRival);
  const bool hidden = zoom.MainCamera && wanted > zoom.MainCamera->size;
  zoom.rivalSize = hidden || (zoom.rivalSize > 0 && wanted > zoom.aimedSize()) ? wanted : 0;
}

Rect CarFollow::coverOnScreen() const {
  Rect cover = ui::toPixels(ui::spotOf(*startCover).bounds());
  // Its close button stands out over its corner.
  for (const auto& part : startCover->children())
    if (part->active())
      cover = cover.united(ui::toPixels(ui::spotOf(*part).bounds()));
  return cover;
}

std::optional<CarFollow::Framing> CarFollow::framingBesideCover() const {
  const Camera& camera = *Camera::main();
  const Vec2 screen = Vec2(world().screenSize);
  // Where it stands before it is slid aside.
  const float slid = coverSlide_ * ui::pixelsPerUnit();
  const Rect cover = {coverOnScreen().min - Vec2{slid, 0}, coverOnScreen().max - Vec2{slid, 0}};
  Truck* own = car->get<Truck>();
  const Rect truck = own ? own->drawnBounds() : boundsOfTree(*car);
  const Vec2 truckSize = glm::max(truck.size(), Vec2{0.1f});
  const float natural = screen.y / (2 * camera.size);
  const Vec2 centre = camera.object().position();
  // Beyond this the track is not streamed in, and the picture would show it bare.
  const ObjectsActivator* streamer = ObjectsActivator::activator();
  const float reach = streamer ? streamer->distance() : std::numeric_limits<float>::infinity();
  // Where the truck stands in the view without the framing.
  const float truckY = screen.y / 2 - (truck.centre().y - centre.y) * natural;
  // The cover may slide towards the right edge, as far as the truck needs to stand beside it as large as it is.
  const float slide = std::clamp(truckSize.x * natural + 2 * kCoverMargin - cover.min.x, 0.0f,
                                 std::max(screen.x - kCoverMargin - cover.max.x, 0.0f));
  // Left of the cover, where the truck faces what lies ahead; below it; right of it.
  const std::pair<Rect, float> rooms[] = {{{{0, 0}, {cover.min.x + slide, screen.y}}, slide},
                                          {{{0, cover.max.y}, screen}, 0.0f},
                                          {{{cover.max.x, 0}, screen}, 0.0f}};
  std::optional<Framing> best;
  float bestScale = 0;
  for (const auto& [room, roomSlide] : rooms) {
    const Vec2 fits = (room.size() - 2 * kCoverMargin) / truckSize;
    const float scale = std::min({fits.x, fits.y, natural});
    if (scale <= bestScale || scale < natural / kFurthestDrawBack)
      continue;
    // The truck keeps its height on the screen as far as the room allows.
    const float half = truckSize.y * scale / 2 + kCoverMargin;
    const Vec2 at{room.centre().x,
                  std::clamp(truckY, room.min.y + half, std::max(room.max.y - half, room.min.y + half))};
    const Vec2 shown{truck.centre().x - (at.x - screen.x / 2) / scale,
                     truck.centre().y + (at.y - screen.y / 2) / scale};
    const float halfWidth = screen.x / (2 * scale);
    if (std::abs(shown.x - centre.x) + halfWidth > reach)
      continue;
    bestScale = scale;
    best = Framing{shown - centre, natural / scale, roomSlide / ui::pixelsPerUnit()};
  }
  return best;
}

void CarFollow::frameAroundCover() {
  const bool covered = startCover && startCover->live() && car && car->live();
  if (covered)
    if (const std::optional<Framing> aside = framingBesideCover())
      aside_ = aside;
  const bool framed = covered && aside_;
  framing_ = std::clamp(framing_ + (framed ? 1.0f : -1.0f) * kFramingRate * kFrameSeconds, 0.0f, 1.0f);
  Camera& camera = *Camera::main();
  const float share = framing_ * framing_ * (3 - 2 * framing_);
  const Framing aside = aside_.value_or(Framing{});
  camera.framingShift = aside.shift * share;
  camera.framingWiden = 1 + (aside.widen - 1) * share;
  // The cover moves at once, so that it opens where it stays, and it stays there as it closes.
  if (covered && aside.slide != coverSlide_) {
    ui::Place& place = startCover->get<ui::Box>()->place;
    place = place.moved({aside.slide - coverSlide_, 0});
    coverSlide_ = aside.slide;
  }
}

void CarFollow::onLateUpdate() {
  if (world().time.scale == 0)
    return;
  frameRivals();
  zoom.ZoomTool();
  holdDropInView();
  offset.OffsetTool();
  frameAroundCover();
  if (input().held(Key::T))
    Shake();
}

} // namespace rivet
