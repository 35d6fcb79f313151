/*
 * Draws vehicles in a grid and saves each grid as one picture. `shootSheet` lays out the cells,
 * sets up the camera and cleans up, while its callers dress the vehicle of each cell. Columns
 * stand for truck levels or kinds of opponent, and rows for stages of damage.
 */
#include "app/Tables.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "playtest/Script.h"
#include "vehicle/layout/TruckDressing.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/skin/Car2DSkinerModule.h"
#include "vehicle/skin/PlayerSkin.h"

#include <fmt/core.h>

// Contact sheets of the vehicles, dressed by the game's own skins.

namespace rivet::playtest {
namespace {

// Sets the size of the picture: four opponent cells of 10.5 units make it 2016 pixels wide.
constexpr float kPixelsPerUnit = 48;
constexpr Vec2 kTruckCell{8.6f, 6};
constexpr Vec2 kOpponentCell{10.5f, 8};
constexpr Color kPaper = Color::hex(0x9cc3d6);
constexpr std::string_view kOpponentLetters = "ABCD";

/// Calls `dress` with an empty object for each cell of the grid, and takes the picture.
void shootSheet(Session& session, const std::string& file, IVec2 grid, Vec2 cell,
                const std::function<void(Object&, int column, int row)>& dress) {
  const Vec2 size = Vec2(grid) * cell;
  // Keeps the old size, to be put back once the picture is taken.
  const IVec2 screen = std::exchange(world().screenSize, IVec2(size * kPixelsPerUnit));
  Object& sheet = scenes().main().addChild("Sheet");
  // Cells run right and down from the origin, so the middle of the sheet has a negative y. Half
  // the height as camera size fits all the rows.
  auto& camera = sheet.addChild("Camera", Vec2{size.x, -size.y} / 2.0f).add<Camera>();
  camera.size = size.y / 2;
  camera.clearColor = kPaper;
  for (int row = 0; row < grid.y; ++row)
    for (int column = 0; column < grid.x; ++column)
      dress(sheet.addChild("Vehicle", Vec2{float(column) + 0.48f, -float(row) - 0.6f} * cell), column, row);
  session.frame();
  session.onShot(file);
  world().screenSize = screen;
  // Removed and followed by a frame, so that the next sheet or step does not find these vehicles
  // in the scene.
  sheet.destroy();
  session.frame();
}

/// A column for each level. The first row is bare; the others, one for each damage stage, add rams and decals.
void shootTruck(Session& session, Words& words) {
  const int index = words.integer(0, kTruckCount - 1);
  const TruckLook look = TruckLook::load(fmt::format("Car_Player_{}", index));
  shootSheet(session, words.text(), {look.levels, 1 + skin::kDamageStages}, kTruckCell,
             [&](Object& root, int level, int row) {
               dressPlayerTruck(root, look);
               PlayerSkin& truck = *root.get<PlayerSkin>();
               // Row 0 has no damage stage, hence `row - 1` below: row 1 shows stage 0.
               const bool bare = row == 0;
               const std::vector<int> rams(look.rams.size(), bare ? -1 : 1);
               // Decals start over when there are more levels than decals.
               const int decal = bare ? skin::kNoDecal : level % kDecalCount;
               truck.Init(level, level, level, level, level, rams, decal, skin::kNoColor, level);
               if (!bare)
                 truck.body().CheckBodyDetail(skin::kHealthOfStage[row - 1]);
             });
}

void shootOpponents(Session& session, Words& words) {
  const int location = words.integer(1, kLocationCount);
  shootSheet(session, words.text(), {int(kOpponentLetters.size()), skin::kDamageStages}, kOpponentCell,
             [&](Object& root, int kind, int stage) {
               // The column picks the letter: column 1 at location 3 loads `Car_Enemy_3_B`.
               const char letter = kOpponentLetters[std::size_t(kind)];
               // A fresh module for each cell, filled by `dressOpponent` before its body is given
               // the stage's health.
               Car2DSkinerModule opponent;
               dressOpponent(root, TruckLook::load(fmt::format("Car_Enemy_{}_{}", location, letter)), opponent);
               opponent.BodySkin.CheckBodyDetail(skin::kHealthOfStage[stage]);
             });
}

const Step truckSheet("sheet truck", shootTruck, Step::Anytime);
const Step opponentSheet("sheet opponents", shootOpponents, Step::Anytime);

} // namespace
} // namespace rivet::playtest
