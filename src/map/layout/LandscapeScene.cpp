/*
 * Builds the scrolling landscape of the map from a MapPlan, which gives the places of the ground
 * panels, cells and truck previews. Everything that belongs to the ground hangs from the scroll
 * area's content, while the clouds have a layer of their own beside it. Cells and trucks are built
 * with all their states at once, and the components keep a handle to each state so that it can be
 * switched later. The builder is registered under the gallery's scene name.
 */
#include "app/LevelNames.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Magnified.h"
#include "engine/ui/RawImage.h"
#include "map/layout/MapKit.h"
#include "map/levels/CellContainer.h"
#include "map/levels/GalleryCanvasView.h"
#include "map/levels/LevelGalleryCloud.h"
#include "map/levels/LevelGalleryModel.h"
#include "map/levels/MapPlan.h"
#include "services/social/FBAvatarsManager.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

constexpr Vec2 kCellSize{116, 110};
constexpr Color kSilhouette = Color::hex(0x4a5070);
/// Friends' scores reach this far.
constexpr int kLastLocationWithFriends = 4;

/// The view reads the cells' places from their local positions.
Object& placed(Object& parent, std::string name, Vec2 position, Vec2 size) {
  Object& object = box(parent, std::move(name), sized(size));
  object.setLocalPosition(position);
  return object;
}

// Returns its argument, so a part can be built, switched off and stored in one expression.
Object& hidden(Object& object) {
  object.setActive(false);
  return object;
}

Object& addFace(Object& cell, std::string name, const std::string& sprite, const std::string& number) {
  Object& face = box(cell, std::move(name));
  standing(face, "face", sprite);
  label(face, "number", centre({0, 1}, {72, 44}), verbatim(number), kNumber.sized(36));
  return hidden(face);
}

// Unlike the faces from `addFace` this one is left active, so a new cell looks locked until its
// state is set.
Object& addLockedFace(Object& cell, const std::string& sprite) {
  Object& face = box(cell, "locked");
  standing(face, "face", sprite);
  image(face, "lock", centre({0, 2}, {42, 42}), "icon_lock", kPale);
  return face;
}

// The halo and the marker share one hidden parent and appear together. `top` lifts the marker,
// which then bobs 14 units up and back every 0.9 seconds.
void addInvitation(CellContainer& cell, float top) {
  Object& active = hidden(box(cell.object(), "active"));
  pulse(standing(active, "halo", "map_cell_active").object(), 1.14f, 1.4f);
  Object& marker = standing(active, "marker", "map_marker", {0, top}).object();
  animate(marker, Clip().position(marker, {{0, {0, 0}}, {0.45f, {0, 14}}, {0.9f, {0, 0}}}).looping());
  cell.active = active;
  cell.marker = marker;
}

CellContainer& addCell(Object& content, int location, int level, Vec2 position) {
  const bool isBoss = level == kBossLevel;
  // Three looks: levels before the boss are plain, the boss has its own sprites, and levels after
  // it are arenas.
  const std::string stem = isBoss ? "map_cell_boss" : level > kBossLevel ? "map_cell_arena" : "map_cell";
  const std::string number = levelLabel(location, level);
  Object& object = placed(content, fmt::format("level_{}_{}", location, level), position, kCellSize);
  auto& cell = object.add<CellContainer>();
  // The cell keeps the gallery's numbering, not the location and level given here. `addAvatar`
  // reads it back, so it has to be set first.
  cell.packNumber = CellContainer::packInGallery(location);
  cell.levelNumber = CellContainer::levelInPack(level);
  addInvitation(cell, isBoss ? 84 : 50);
  cell.locked = addLockedFace(object, stem + "_locked");
  // A plain cell has a separate "open" sprite; the boss and the arena use the bare stem.
  cell.opened = addFace(object, "opened", level < kBossLevel ? "map_cell_open" : stem, number);
  cell.complete = addFace(object, "complete", stem + "_done", number);

  const Place cupPlace = centre({-23, -46}, {44, 44});
  const Place starPlace = centre({23, -46}, {44, 44});
  // The empty icons belong to the complete face and come and go with it. The won ones are children
  // of the cell at the same places, each with its own switch.
  image(*cell.complete, "noCup", cupPlace, "icon_cup_empty");
  image(*cell.complete, "noStar", starPlace, "icon_star_empty");
  cell.cup = hidden(image(object, "cup", cupPlace, "icon_cup").object());
  cell.star = hidden(image(object, "star", starPlace, "icon_star").object());
  return cell;
}

void addAvatar(FBAvatarsManager& friends, CellContainer& cell) {
  constexpr Vec2 kBesideCell{62, 40};
  // A running number with `kBossLevel` levels to a pack: pack 2, level 3 gives `kBossLevel` + 3.
  const int number = (cell.Pack() - 1) * kBossLevel + cell.Level();
  // Taken from the cell's local position, so the boxes of cells, frames and pictures must share
  // one origin.
  const Vec2 position = cell.object().localPosition() + kBesideCell;
  Object& frame = placed(*friends.AvatarFrames, fmt::format("f{}", number), position, {60, 60});
  frame.add<Image>("ui_card");
  Object& picture =
      box(placed(*friends.AvatarHolder, fmt::format("friend_{}", number), position, {48, 48}), "avatarFB");
  cell.avatarFB = picture.add<RawImage>();
  friends.avatars.push_back({.number = number, .go = picture, .rawImage = cell.avatarFB});
}

void addCells(Object& content, const MapPlan& plan) {
  Object& cells = box(content, "cells");
  Object& social = box(content, "friends");
  auto& friends = social.add<FBAvatarsManager>();
  // Both holders are made before the loop, since `addAvatar` dereferences them.
  friends.AvatarFrames = box(social, "AvatarFrames");
  friends.AvatarHolder = box(social, "AvatarHolder");
  for (const MapPlan::Land& land : plan.lands)
    for (int level = 1; level <= kLevelsPerLocation; ++level) {
      CellContainer& cell = addCell(cells, land.location, level, land.cells[std::size_t(level - 1)]);
      // Levels past the boss get no avatar. Their number would be that of the next pack's first
      // level: `kBossLevel` + 1 in pack 1 is also level 1 of pack 2.
      if (land.location <= kLastLocationWithFriends && level <= kBossLevel)
        addAvatar(friends, cell);
    }
}

// The unlocked version shows the truck in full colour and can be pressed. The locked one is a
// tinted silhouette with a lock and has no button.
Object& addPreview(Object& content, std::string name, Vec2 position, int truck, bool unlocked) {
  Object& preview = placed(content, std::move(name), position + Vec2{0, 40}, {200, 170});
  standing(preview, "plinth", "map_plinth", {0, -44});
  image(preview, "truck", centre({0, 10}, {190, 142}), fmt::format("portrait_truck_{}", truck),
        unlocked ? kWhite : kSilhouette);
  label(preview, "name", centre({0, -74}, {190, 30}), truckNameKey(truck),
        kHeading.sized(24).coloured(unlocked ? kGold : kWhite));
  if (unlocked)
    preview.add<Button>();
  else
    image(preview, "lock", centre({0, 6}, {52, 52}), "icon_lock");
  return preview;
}

void addTrucks(Object& content, const MapPlan& plan, GalleryCanvasView& view) {
  // The plan must give a preview place for both of these locations, as `value()` has no fallback.
  const Vec2 predator = plan.land(2).truckPreview.value();
  const Vec2 defender = plan.land(kTournamentLocation).truckPreview.value();
  // The locked and unlocked versions stand on the same spot, so the view gets a handle to each.
  view.previewPredatorLocked = addPreview(content, "previewPredatorLocked", predator, kPredatorTruck, false);
  view.previewPredatorUnLocked = addPreview(content, "previewPredatorUnLocked", predator, kPredatorTruck, true);
  view.previewDefenderLocked = addPreview(content, "previewDefenderLocked", defender, kTournamentTruck, false);
  view.previewDefenderUnLocked = addPreview(content, "previewDefenderUnLocked", defender, kTournamentTruck, true);

  view.playerTruck = hidden(box(content, "playerTruck", sized(kCellSize)));
  Object& truck = showroomView(*view.playerTruck, "truck", centre({0, 72}, {174, 116}));
  // A hop of 12 units that lands with a bounce at 0.6 seconds; the truck then rests until 2.2,
  // when it starts again.
  animate(truck, Clip()
                     .position(truck, {{0, {0, 0}}, {0.16f, {0, 12}, Ease::Out}, {0.6f, {0, 0}, Ease::OutBounce}})
                     .lasting(2.2f)
                     .looping());
}

/// They keep to the sky and the sea, clear of the cells, and pass faster than the ground.
void addClouds(Object& scroll, Object& content, const MapPlan& plan) {
  constexpr float kRate = 1.3f;
  constexpr float kSpacing = 610;
  constexpr int kShapes = 3;
  constexpr std::array kHeights{292.0f, -262.0f, 370.0f, 280.0f, -330.0f};
  Object& layer = box(scroll, "clouds", leftBand(0, 0));
  auto& parallax = layer.add<LevelGalleryCloud>();
  parallax.scrollContent = content;
  parallax.dxyMovement = {kRate, 0};
  // The layer travels 1.3 times as far as the ground, so it needs clouds over 1.3 times the
  // length. A plan of 5000 units gives 6500, which takes 11 clouds at 610 apart.
  for (int i = 0; float(i) * kSpacing < plan.length() * kRate; ++i) {
    // Three shapes against five heights: a pairing comes back only after 15 clouds.
    Image& cloud = standing(layer, "cloud", fmt::format("map_cloud_{}", i % kShapes),
                            {(float(i) + 0.9f) * kSpacing, kHeights[std::size_t(i) % kHeights.size()]});
    cloud.color.a = 0.8f;
    // Periods of 36, 43, 50 and 57 seconds, with neighbours drifting in opposite directions, keep
    // the clouds from moving in step.
    const float seconds = 36 + 7 * float(i % 4);
    const Vec2 drift{i % 2 ? 220 : -220, 0};
    animate(cloud.object(),
            Clip().position(cloud.object(), {{0, {0, 0}}, {seconds / 2, drift}, {seconds, {0, 0}}}).looping());
  }
}

void buildLandscape(Object& scene) {
  const MapPlan plan = MapPlan::load();
  Object& root = canvas(scene, "GalleryCanvas");
  // A portrait screen is taller than the map, which then grows to fill its height.
  Object& zoom = box(root, "zoom");
  // The height is copied into the lambda, because the plan ends with this function. A panel 800
  // high on a screen of 1200 is magnified 1.5 times; on a lower screen the factor stays 1.
  zoom.add<Magnified>([height = plan.panelSize.y] { return std::max(1.0f, screenSize().y / height); });
  ScrollView& scroll = scrollArea(zoom, "scrollRect", stretch(), Axis::Horizontal, plan.length());
  scroll.elastic = false;
  Object& content = *scroll.content;
  // A panel is loaded when it is first drawn, and only those in view are. They overlap by a hair, to hide the seam.
  for (const MapPlan::Land& land : plan.lands) {
    Image& ground = image(content, land.panel, at({0.5f, 0.5f}, land.centre, plan.panelSize + Vec2{2, 0}), land.panel);
    ground.mode = Image::Mode::Stretch;
    ground.blend = Blend::Opaque;
  }
  // Made before `addTrucks`, which fills in its handles.
  auto& view = content.add<GalleryCanvasView>();
  view.IconAnimCurve = {{0, 1}, {1, 1.1f}};
  addCells(content, plan);
  addTrucks(content, plan, view);
  addClouds(scroll.object(), content, plan);
}

const Registration registration([] { registerScene(LevelGalleryModel::kViewScene, buildLandscape); });

} // namespace
} // namespace rivet
