/*
 * Builds and moves the backdrop, which hangs below the camera and so goes wherever it goes. At the
 * start the bands get the location's pictures, sky pieces and decoration are added, and all of it
 * is tinted for the kind of race. After that onLateUpdate measures how far the camera moved and
 * stores it in speedX, speedY and lastPosition; the methods it then calls read these to shift each
 * part by its own share. It also tells the camera and the bands what the ground covers, so that
 * hidden parts need no painting.
 */
#include "race/backdrop/ParallaxSystem.h"

#include "app/ProgressManager.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/Terrain.h"
#include "race/backdrop/CollorForParallax.h"

namespace rivet {
namespace {

constexpr std::string_view kLayerLogPrefix =
    R"(ParallaxParts[j].Parallax.material.mainTexture.name.Substring(ParallaxParts[j].Parallax.material.mainTexture.name.Length - 1) ====> )";
// The bands take the orders 0, -1, -2 and so on, so up to four of them lie in front of the planet,
// and the sky pieces lie behind it.
constexpr int kPlanetOrder = -4;
constexpr int kSkyOrder = -5;
/// The location whose far layer comes in two variants.
constexpr int kNecropolis = 6;
/// Drifting sky pieces come round after this many view widths, and take this share of the camera's movement.
constexpr float kSkyLap = 1.5f;
constexpr float kSkyParallax = 0.02f;

constexpr Color kForegroundShade{0.84f, 0.8f, 0.82f};

/// How a picture painted under one sky looks under another: part of the way from its own colours to that light.
Color relight(Color sky, Color paintedFor) {
  // A channel of 0.4 under a sky painted for 0.8 has a ratio of 0.5, and 60 per cent of the way
  // from 1 to that gives 0.7. A brighter sky leaves the channel at 1, so pictures are only ever
  // darkened, and the test also keeps a 0 from being divided by.
  constexpr float kStrength = 0.6f;
  const auto channel = [](float now, float then) { return std::lerp(1.0f, now < then ? now / then : 1, kStrength); };
  return {channel(sky.r, paintedFor.r), channel(sky.g, paintedFor.g), channel(sky.b, paintedFor.b)};
}

} // namespace

void ParallaxSystem::Create(Object& _camera, int _location) {
  // Camera and location are set in the callback, because onStart already builds from them. A
  // location outside the known range falls back to 1.
  spawn("Parallax", &_camera, [camera = Handle(_camera.get<Camera>()), _location](Object& root) {
    auto& system = *root.get<ParallaxSystem>();
    system.mainCamera = camera;
    system.location = _location >= 1 && _location <= kLocationCount ? _location : 1;
  });
}

void ParallaxSystem::onStart() {
  terrain_ = findComponent<Terrain>();
  Create();
  // With no vertical share, UpdatePos leaves the bands at their height in the view and moves only
  // the decoration.
  for (ParallaxPart& part : ParallaxParts)
    part.Speed.y = 0;
}

void ParallaxSystem::Create() {
  int order = 0;
  for (const ParallaxPart& part : ParallaxParts) {
    // The picture that a band carries in the template serves as its number: a name ending in 3
    // becomes world_2_3 in location 2. It has to be read before the sprite is replaced.
    const char digit = part.Parallax->sprite->name.back();
    logInfo("{}{}", kLayerLogPrefix, digit);
    part.Parallax->sprite = findSprite(pictureFor(digit));
    // A band without a picture is switched off and uses up no order, so the others stay closely
    // stacked.
    if (part.Parallax->sprite)
      part.Parallax->order = order--;
    else
      part.Parallax->object().setActive(false);
  }
  Planet->get<Renderer>()->order = kPlanetOrder;
  Planet->setActive(location == kTournamentLocation);

  const Location place = Location::load(location);
  plain->color = place.plain;
  for (const Location::SkyPiece& piece : place.sky) {
    sky_.push_back({addSprite(object(), piece.sprite, {}, kSkyOrder, SortingLayer::Parallax).object(), piece});
    sky_.back().picture->setLocalScale(piece.scale);
  }
  Resize();
  hideBehindGround();
  addDecoration();
  // Comes last, since it also tints the decoration and the sky pieces added above.
  applyColors();
}

// Only the third picture of location 6 varies, and only up to the boss level: level 5 gives
// world_6_3_1 and level 2 gives world_6_3_2.
std::string ParallaxSystem::pictureFor(char digit) const {
  std::string name = fmt::format("world_{}_{}", location, digit);
  const int level = progress().levels().active_level;
  if (location != kNecropolis || digit != '3' || level > kBossLevel)
    return name;
  return name + (level >= 4 && level <= 6 ? "_1" : "_2");
}

void ParallaxSystem::Resize() {
  for (const ParallaxPart& part : ParallaxParts)
    part.Parallax->sortingLayer = SortingLayer::Parallax;
}

void ParallaxSystem::addDecoration() {
  const std::string name = fmt::format("decor_{}", location);
  if (!findTemplate(name))
    return;
  // Two copies are enough to cover the view by turns. Both start in the same place, and the first
  // moveDecoration sets them a width apart.
  for (int copy = 0; copy < 2; ++copy) {
    Object& decor = spawnRequired(name, &object());
    const Rect bounds = boundsOfTree(decor);
    LocationComponent.push_back({decor, decor.pose().toLocal(bounds.max).x, decor.pose().toLocal(bounds.min).x});
  }
}

void ParallaxSystem::applyColors() {
  const auto& sets = CollorForParallax::instance().Location;
  const auto index = std::size_t(progress().levels().active_pack - 1);
  if (index >= sets.size())
    return;
  const auto [top, bottom] =
      sets[index].forRace(progress().levels().active_level, progress().settings().chalengesStart);
  // The pictures are painted for the story's sky, so in a story race both lights come out white
  // and change nothing. The gradient is the sky itself and takes the colours as they are.
  const Color high = relight(top, sets[index].story().top);
  const Color low = relight(bottom, sets[index].story().bottom);
  const Color middle = lerpClamped(low, high, 0.5f);

  gradient->setTint(top, bottom);
  plain->setTint(low, low * kForegroundShade);
  for (const ParallaxPart& part : ParallaxParts)
    part.Parallax->setTint(middle, low);
  for (const DecorPart& part : LocationComponent)
    for (Renderer* piece : part.Decor->findAllInChildren<Renderer>())
      piece->color = low;
  for (const Hanging& hanging : sky_)
    hanging.picture->get<Renderer>()->color = low;
  Planet->get<Renderer>()->color = middle;
}

void ParallaxSystem::onLateUpdate() {
  if (!mainCamera)
    return;
  // It stands behind the picture, framing and all.
  const Vec2 position = mainCamera->object().position() + mainCamera->framingShift;
  // Has to be worked out before the calls below, which all read the movement or the new
  // lastPosition.
  speedX = position.x - lastPosition.x;
  speedY = position.y - lastPosition.y;
  lastPosition = position;
  object().setLocalPosition(mainCamera->framingShift);
  // The backdrop is laid out for a view of kViewHeight; this scales it to the height that the
  // camera shows now, so it fills the picture at any zoom.
  object().setLocalScale(2 * mainCamera->size * mainCamera->framingWiden / kViewHeight);
  UpdateOffset(speedX >= 0);
  UpdatePos();
  moveSky();
  spareCoveredPart();
}

void ParallaxSystem::spareCoveredPart() {
  constexpr float kShakeMargin = 1;
  const Rect view = mainCamera->shownView();
  // The lowest point of the ground counts, because only below that is the whole width covered. The
  // margin on both sides allows for a shaking camera.
  if (terrain_)
    mainCamera->coveredBelow = terrain_->line.boundsBetween(view.min.x - kShakeMargin, view.max.x + kShakeMargin).min.y;
}

/// The bands are not painted where the ground, or a band in front of them, is solid.
void ParallaxSystem::hideBehindGround() {
  /// Keeps the edge of the ground's own picture clear of the bands' cut.
  constexpr float kSeam = 0.1f;
  const auto ground = [this](float fromX, float toX) {
    // Without a terrain nothing counts as hidden.
    return terrain_ ? terrain_->line.boundsBetween(fromX, toX).min.y - kSeam : std::numeric_limits<float>::lowest();
  };
  // A band in front adds to what is hidden only where its foot is hidden already.
  const auto behind = [this, ground](const ScrollingLayer* band) {
    return [this, ground, band](float fromX, float toX) {
      float hidden = ground(fromX, toX);
      // Goes from the front band backwards and stops at the band in question, so that it is hidden
      // only by those before it. The gradient passes null and is hidden by all of them.
      for (const ParallaxPart& part : ParallaxParts) {
        const ScrollingLayer* front = part.Parallax.get();
        if (front == band)
          break;
        // With everything up to 2 hidden, a band whose foot is at 1.5 and which is solid up to 5
        // raises the limit to 5. One whose foot is at 3 would leave the strip from 2 to 3 open, so
        // it is passed over.
        if (front && front->bounds().min.y <= hidden)
          hidden = std::max(hidden, front->solidUpTo(fromX, toX));
      }
      return hidden;
    };
  };
  gradient->hiddenBelow = behind(nullptr);
  plain->hiddenBelow = ground;
  for (const ParallaxPart& part : ParallaxParts)
    part.Parallax->hiddenBelow = behind(part.Parallax.get());
}

void ParallaxSystem::UpdateOffset(bool dirBool) {
  // When a band has gone, its entry is dropped and the scrolling rests for this one frame.
  if (std::erase_if(ParallaxParts, [](const ParallaxPart& part) { return !part.Parallax; }) > 0)
    return;
  for (const ParallaxPart& part : ParallaxParts) {
    // The speed is in thousandths: a camera movement of 2 at a speed of 50 shifts the offset by
    // 0.1.
    const float step = speedX * part.Speed.x / 1000;
    float& offset = part.Parallax->offset;
    offset += step;
    if (std::abs(offset) > 1)
      offset += step - (dirBool ? 1.0f : -1.0f);
  }
  moveDecoration();
}

/// A copy that has left the view on one side goes to the far end of the other.
void ParallaxSystem::moveDecoration() {
  if (LocationComponent.empty())
    return;
  const DecorPart& first = LocationComponent.front();
  const float width = first.distanceLeft - first.distanceRight;
  const Vec2 place = first.Decor->localPosition();
  // DecorSpeed.x divides, so a larger value moves the decoration less, and it must not be 0. The
  // remainder keeps x within one width of the middle. With a width of 20, a copy at -18 that moves
  // by -4 reaches -22 and becomes 18; the other goes from 2 to -2, so the row looks unbroken.
  const float x = std::remainder(place.x - speedX / DecorSpeed.x, 2 * width);
  first.Decor->setLocalPosition({x, place.y});
  LocationComponent.back().Decor->setLocalPosition({x < 0 ? x + width : x - width, place.y});
}

// Lowers pieces as the camera climbs, by their share of its movement. Unlike DecorSpeed.x, these
// shares multiply.
void ParallaxSystem::UpdatePos() {
  const auto sink = [this](Object& piece, float share) {
    piece.setLocalPosition(piece.localPosition() - Vec2{0, share * speedY});
  };
  for (const ParallaxPart& part : ParallaxParts)
    sink(part.Parallax->object(), part.Speed.y);
  for (const DecorPart& part : LocationComponent)
    sink(*part.Decor, DecorSpeed.y);
}

void ParallaxSystem::moveSky() {
  const Vec2 view{kViewHeight * mainCamera->aspect(), kViewHeight};
  for (const auto& [picture, piece] : sky_) {
    // Places are shares of the view with 0.5 in the middle: 0.75 across lies a quarter of the
    // view's width to the right of the centre.
    Vec2 share = piece.place - 0.5f;
    if (piece.drift != 0) {
      // Worked out afresh from the clock and the camera's place, so no error builds up. In a view
      // 20 wide, a camera that has moved 100 shifts the piece by 100 * 0.02 / 20 = 0.1 of a view.
      // The remainder keeps it within 0.75 of the centre, so it changes sides a quarter of a view
      // beyond the edge.
      const float moved = piece.drift * float(world().time.now()) - lastPosition.x * kSkyParallax / view.x;
      share.x = std::remainder(share.x + moved, kSkyLap);
    }
    picture->setLocalPosition(share * view);
  }
}

} // namespace rivet
