#pragma once

#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/InterfaceView.h"
#include "support/PlayTest.h"
#include "vehicle/Car2DController.h"

#include <fmt/format.h>

namespace rivet {

class RaceInterfaceTest : public PlayTest {
protected:
  static RaceManager& race() { return *current<RaceManager>(); }
  static Car2DController& truck() { return *race().carController; }
  static InterfaceModel& model() { return *current<InterfaceModel>(); }
  static InterfaceView& view() { return *model().view; }

  /// Up to the booster offer. Every level is run on one track, so the tournament's truck comes without its ship.
  void open(int location = 1, int level = 2) {
    play(fmt::format("given veteran\ngiven reached {} {}\nstart 1_2\nuntil visible ToDoResume", location, level));
    if (location == kTournamentLocation)
      truck().Init();
  }
  /// The first story level that has this mission, wherever the tuning has put it.
  void open(SerializableClasses::LevelData::Mission mission) {
    for (int location = 1; location < kTournamentLocation; ++location)
      for (int level = 2; level <= kBossLevel; ++level)
        if (Config::level(location, level).mission == mission)
          return open(location, level);
    FAIL() << "no level has this mission";
  }

  void go() { play("press ToDoResume\nuntil state Race\nwait 0.1"); }

  /// In pixels.
  static Rect onScreen(const Rect& world) {
    const Camera& camera = *Camera::main();
    const Vec2 a = camera.worldToScreen(world.min), b = camera.worldToScreen(world.max);
    return {glm::min(a, b), glm::max(a, b)};
  }

  /// Fired rockets wait in the truck's store, and fly from there.
  static bool firedRocket(const Object& object) {
    for (const Object* each = &object; each != race().car; each = each->parent())
      if (each->name == "Storage")
        return true;
    return false;
  }

  /// The truck's body and wheels, without its smoke, flames and rockets, in pixels.
  static Rect truckOnScreen() {
    Rect box = Rect::around(race().car->position(), {});
    for (const SpriteRenderer* sprite : race().car->findAllInChildren<SpriteRenderer>())
      if (sprite->object().live() && sprite->enabled() && !firedRocket(sprite->object()))
        box = box.united(sprite->bounds());
    return onScreen(box);
  }

  /// Crosses the line first, without the drive there.
  void finish() {
    race().finish->setPosition(race().car->position() + Vec2{0.5f, 0});
    std::erase_if(race().carTransforms, [](Object* entry) { return entry != race().car && entry != race().finish; });
    session.frame();
    race().finish->setPosition(race().car->position() - Vec2{1, 0});
    play("until state Finish 1");
  }
};

} // namespace rivet
