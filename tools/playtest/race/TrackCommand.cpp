/*
 * Draws a whole track as one tall picture with the path that a driver took over it. The race runs
 * first and leaves its path behind, even when it breaks off. The scene is then opened afresh,
 * switched on in full and given lines for the path and the ticks. `drawRows` finally moves one
 * camera along the track and stacks its views from top to bottom.
 */
#include "app/LevelNames.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MemoryTarget.h"
#include "playtest/race/Racing.h"
#include "race/ObjectsActivator.h"
#include "race/RaceManager.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/track/Track.h"

#include <fmt/core.h>

#include <iostream>

namespace rivet::playtest {
namespace {

/// The picture is the track cut into rows, each this many units long, with a tick every so many.
constexpr float kRowLength = 300;
constexpr float kTickSpacing = 50;
constexpr float kPixelsPerUnit = 6.4f;
constexpr float kMargin = 25;
// Room below the lowest ground of a row, and also the depth to which the ticks reach, so that they
// stay inside the picture.
constexpr float kEarth = 4;
constexpr float kHeadroom = 11;

RacePlan planFor(const std::string& scene, Skill skill) {
  if (!findScene(scene) || !raceOfScene(scene))
    throw Failure("there is no track " + scene);
  const auto level = firstLevelOfScene(scene);
  if (!level)
    throw Failure("no level is raced on " + scene);
  // The remaining fields keep their defaults: the aim is the place, and truck and upgrades are
  // those usual for the level.
  return {level->first, level->second, skill};
}

/// Stops the streaming and switches the whole level on, without its backdrop.
void showEverything() {
  // This goes first, as a running activator could switch parts off again behind the loop below.
  ObjectsActivator::activator()->setEnabled(false);
  findComponent<ParallaxSystem>()->object().setActive(false);
  for (const char* group : {"Terrain", "Objects"})
    findObject(group)->forEachObject(
        [group](Object& object) {
          // Groups and the direct children of the two roots are switched on. Anything deeper keeps
          // its own state, so parts that are meant to be hidden stay so.
          if (object.get<ObjectGroup>() || (object.parent() && object.parent()->name == group))
            object.setActive(true);
        },
        Search::All);
}

void addLine(std::vector<Vec2> points, Color color, float width) {
  auto& line = scenes().main().addChild("line").add<LineRenderer>();
  line.points = std::move(points);
  line.color = color;
  line.width = width;
  line.sortingLayer = SortingLayer::Forward;
}

Bitmap drawRows(const Track& track, const std::vector<Vec2>& path) {
  std::vector<Rect> rows;
  float height = 0;
  // With the finish at 1000 the rows begin at -25, 275, 575 and 875, and the last may run past the
  // margin.
  for (float x = -kMargin; x < track.finish.x + kMargin; x += kRowLength) {
    Rect row = track.ground.boundsBetween(x, x + kRowLength);
    row = {row.min - Vec2{0, kEarth}, row.max + Vec2{0, kHeadroom}};
    // A high jump raises its row, with 2 units to spare above the path.
    for (const Vec2 point : path)
      if (point.x > row.min.x && point.x < row.max.x)
        row.max.y = std::max(row.max.y, point.y + 2);
    rows.push_back(row);
    height += row.size().y;
  }

  // The bitmap needs the full height in advance, which is why the rows are measured in a loop of
  // their own.
  MemoryTarget target(IVec2(Vec2{kRowLength, height} * kPixelsPerUnit));
  Batcher batcher(target);
  auto& camera = scenes().main().addChild("survey").add<Camera>();
  camera.clearColor = Color::hex(0xb8d4e8);
  float top = 0;
  for (const Rect& row : rows) {
    camera.object().setPosition(row.centre());
    // The size is half the height of the view, so each row fills its strip at the same scale.
    camera.size = row.size().y / 2;
    camera.draw(batcher, {Vec2{0, top} * kPixelsPerUnit, Vec2{kRowLength, top + row.size().y} * kPixelsPerUnit});
    top += row.size().y;
  }
  // The batch has to be drawn out before the bitmap is moved from the target.
  batcher.flush();
  return std::move(target.bitmap);
}

void run(const Arguments& arguments, Report& report) {
  const std::string scene = arguments.text("SCENE");
  Session session(arguments.session);
  const RacePlan plan = planFor(scene, skillNamed(arguments.text("--driver", "skilled")));
  const Track track = Track::load(scene);
  report["length"] = std::lround(track.finish.x);

  // Declared outside the try block, so that the points gathered before a failure can still be
  // drawn.
  std::vector<Vec2> path;
  try {
    runRace(session, plan, report, [&path] { path.push_back(RaceManager::instance()->car->position()); });
  } catch (const Failure& failure) {
    // The picture is what shows why.
    if (path.empty())
      throw;
    std::cerr << failure.what() << '\n';
    report["finished"] = false;
  }

  // The race has changed the scene and its objects, so the picture is taken from a fresh start.
  session.reopen();
  session.start(scene);
  session.frame();
  session.frame();
  showEverything();
  addLine(path, Color::hex(0xe01030), 0.3f);
  // Ticks stand at 0, 50, 100 and so on, each from 1.5 to 4 units below the ground.
  for (float x = 0; x < track.finish.x; x += kTickSpacing)
    addLine({track.ground.pointAt(x) - Vec2{0, 1.5f}, track.ground.pointAt(x) - Vec2{0, kEarth}}, kWhite, 0.4f);
  drawRows(track, path).savePng(arguments.text("FILE"));
}

const Command
    command("track", "Draws a whole track from the side, with the driver's path",
            {{"SCENE", "Such as 1_3"}, {"FILE", "The PNG to write"}, {"--driver", "skilled, idle, fire or mash"}}, run);

} // namespace
} // namespace rivet::playtest
