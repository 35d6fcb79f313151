#include "race/layout/RaceScene.h"

#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/Terrain.h"
#include "race/ObjectsActivator.h"
#include "race/RaceManager.h"
#include "race/track/Location.h"
#include "race/track/PitFloor.h"
#include "race/track/PropPlacer.h"
#include "race/track/Scenery.h"

namespace rivet {
namespace {

/// That of a standing truck. It also decides how far from the camera opponents are shown, which must be less than
/// the ground is streamed at the closest zoom.
constexpr float kFirstCameraSize = 7;
constexpr int kGateOrder = 2;

void addTerrain(Object& scene, const Track& track, const Location& location) {
  Object& ground = scene.addChild("Terrain");
  ground.tag = tags::kGround;
  ground.layer = layers::kGround;
  ground.add<Terrain>(track.ground)
      .buildNodes({spriteNamed(location.fill), spriteNamed(location.crust), location.deepTint},
                  std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = location.friction}));

  // The bank that shows there would not stop a fast truck.
  constexpr Vec2 kWall{4, 60};
  scene.addChild("_endCollider", track.end + kWall / 2.0f).add<BoxCollider>(kWall);
}

void addPitFloor(Object& objects, const Track::Section& pit, const Location& location) {
  constexpr float kReach = 1.2f;
  Object& floor = objects.addChild("PitFloor", Vec2{(pit.from.x + pit.to.x) / 2, pit.from.y - pit.depth});
  floor.add<BoxCollider>(Vec2{pit.length(), 2 * kReach}).setTrigger();
  floor.add<PitFloor>(pit.length());
  auto& hazard = floor.add<SpriteRenderer>(location.pitFloor);
  if (hazard.sprite) {
    hazard.fit = SpriteRenderer::Fit::Tile;
    const float sunk = -0.2f;
    hazard.area = Rect{{-pit.length() / 2, sunk}, {pit.length() / 2, sunk + hazard.sprite->size().y}};
  }
}

void addGate(Object& scene, const char* tag, Vec2 position, const std::string& sprite) {
  Object& marker = scene.addChild(tag, position);
  marker.tag = tag;
  marker.add<SpriteRenderer>(sprite, kGateOrder, SortingLayer::Decor_Near);
}

void addObjects(Object& scene, const Track& track, const Location& location) {
  Object& objects = scene.addChild("Objects");
  PropPlacer placer(track, location, objects);
  for (const Track::Section& section : track.sections) {
    if (section.hollow == Track::Hollow::Pit)
      addPitFloor(objects, section, location);
    placer.furnish(section);
  }
  for (const std::string& name : location.startProps)
    placer.place(name, {}, {});
  for (const std::string& name : location.finishProps)
    placer.place(name, track.finish, {});
  scatterScenery(objects, track, location, placer.occupied());
}

void buildNamed(Object& scene, const std::string& name) {
  buildRaceScene(scene, Track::load(name), Location::load(std::stoi(name)));
}

/// Builds every track under an object that is switched off, which finds the mistakes without starting a race.
void checkTracks() {
  for (const std::string& name : listContent("tracks", ".toml")) {
    Object& holder = scenes().main().addChild(name);
    holder.setActive(false);
    try {
      buildNamed(holder, name);
    } catch (const ContentError& error) {
      logError("{}", error.what());
    }
  }
}

/// Reads every track and location file with the loaders a race uses, which are strict, without building anything.
/// Quick enough for the game's start; what only a prop's builder can check is left to checkTracks.
void readTrackFiles() {
  for (const std::string& name : listContent("tracks", ".toml"))
    Track::load(name);
  for (const std::string& number : listContent("config/locations", ".toml"))
    Location::load(std::stoi(number));
}

void openNamed(Object& scene, const std::string& name) {
  try {
    buildNamed(scene, name);
  } catch (const ContentError& error) {
    RaceManager::abandon(error.what());
  }
}

const Registration registration([] {
  for (const std::string& name : listContent("tracks", ".toml"))
    registerScene(name, [name](Object& scene) { openNamed(scene, name); });
  registerContentCheck("tracks", checkTracks);
  registerContentCheck("track files", readTrackFiles, true);
});

} // namespace

void buildCourse(Object& scene, const Track& track, const Location& location) {
  scene.addChild("Main Camera", Vec2{0, 3}).add<Camera>().size = kFirstCameraSize;
  spawn("Pool", &scene);
  addTerrain(scene, track, location);
  addGate(scene, tags::kStart, {}, location.startGate);
  addGate(scene, tags::kFinish, track.finish, location.finishGate);
  addObjects(scene, track, location);
}

void buildRaceScene(Object& scene, const Track& track, const Location& location) {
  buildCourse(scene, track, location);
  // Last, so that every prop has started, with the whole ground in place, before the streaming switches them off.
  scene.addChild("RaceManager").add<RaceManager>();
}

} // namespace rivet
