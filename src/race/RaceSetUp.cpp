/*
 * Builds the race when its scene starts. Game time stands still from onCreate until onStart has
 * run setUp; any exception on the way is logged and leads back to the map. The steps depend on
 * each other: the level's data and the two markers come first, then the display, which has to
 * label each truck, then the trucks, which Init hands to the ranking, and only then the camera,
 * the streaming of objects and the backdrop. The last steps start the routine that waits for the
 * signal and close the track behind the start.
 */
#include "race/RaceManager.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/config/Config.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/SplitText.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/terrain/Terrain.h"
#include "race/AIMove.h"
#include "race/ObjectsActivator.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/camera/CarFollow.h"
#include "race/effects/Pool.h"
#include "race/effects/ShadowPool.h"
#include "race/props/Boosts.h"
#include "race/props/ObjectActor.h"
#include "race/track/GroundOrder.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"
#include "vehicle/CarObserver.h"
#include "vehicle/skin/PlayerSkin.h"

namespace rivet {
namespace {

/// Played once without a sound, so that none has to be loaded in the middle of the race.
constexpr std::string_view kRaceSounds[] = {
    "bns_money",  "bns_health",  "bns_nitro",   "bns_ammo",       "crash_car1",     "col_carscar1",
    "col_metal",  "col_stone",   "col_wood",    "crash_barrel",   "crash_bones",    "crash_box",
    "crash_box2", "crash_brick", "crash_car2",  "crash_car3",     "crash_coffin",   "crash_glass",
    "crash_ice",  "crash_ice2",  "crash_stone", "crash_wood",     "game_egg",       "car_damage",
    "game_gate",  "exp_volcano", "game_start2", "music_gameplay", "music_interface"};

constexpr Vec2 kSpawnOffset{0, 3};
constexpr float kFirstOpponent = 10;
constexpr float kFirstTournamentOpponent = 25;
/// Each opponent is drawn this many orders in front of the one before.
constexpr int kOpponentDepth = 10;
/// Only records of the first trucks are raced against.
constexpr int kGhostTrucks = 4;
constexpr float kHighestShadowCaster = 10;
constexpr float kSmallestShadow = 0.05f;
constexpr float kRaceZoom = 11;
constexpr float kStreamingDistance = 3;
constexpr Vec2 kStartWallOffset{-20, 0};
constexpr Vec2 kStartWallSize{5, 50};

// Gives a reference and never null: a track without the marker throws, which onStart turns into a
// return to the map.
Object& marker(const char* tag) {
  Object* found = findWithTag(tag);
  if (!found)
    throw ContentError(fmt::format("nothing is tagged \"{}\"", tag));
  return *found;
}

// The truck is handed back already standing at the given place.
Object& spawnTruck(const std::string& name, Vec2 position) {
  return spawnRequired(name, nullptr, [position](Object& truck) { truck.setPosition(position); });
}

} // namespace

void RaceManager::onCreate() {
  // Makes instance() find this race from now on, before onStart has built anything. The handles it
  // offers are still empty then.
  current<RaceManager>() = this;
  world().time.scale = 0;
}

void RaceManager::onStart() {
  try {
    setUp();
  } catch (const std::exception& error) {
    abandon(error.what());
  }
  // Reached after a failed set-up as well, so the clock is not left at the 0 that onCreate gave
  // it.
  world().time.scale = 1;
}

void RaceManager::abandon(std::string_view reason) {
  logError("The race cannot be set up: {}", reason);
  GameManager::instance().LoadLevel(kMapScene, false);
}

void RaceManager::setUp() {
  const int pack = progress().levels().active_pack;
  // Read before anything is spawned, because the mission, the list of opponents, their spacing and
  // the difficulty are all taken from it further down.
  levelData = Config::level(pack, progress().levels().active_level);
  for (const std::string_view sound : kRaceSounds)
    Audio::PlayAsync(sound, 0);
  // In other missions the limit stays 0.
  if (levelData.mission == SerializableClasses::LevelData::Mission::Time)
    totalTime = levelData.target;
  Pool::Init();
  ShadowPool::DisableHighObjects(kHighestShadowCaster);
  ShadowPool::DisableSizeLess(kSmallestShadow);
  ShadowPool::StartShadows();

  // Looked for first: the display must not start up in a race that is given up.
  startPoint = marker(tags::kStart);
  Object& finishMarker = marker(tags::kFinish);
  SpawnGUI();
  carController = SpawnPlayer(*startPoint);
  // In the tournament the ship that brings the truck does this.
  if (pack != kTournamentLocation)
    carController->Init();
  carController->HealthModule.OnDieEvent.add(this, &RaceManager::OnDie);
  // The truck is held here until StartRace lets go of the brake.
  carController->EngineModule.Break(true, &carController->object());
  // Without a ghost both handles stay empty, and StartRace tests for that.
  if (!progress().settings().chalengesStart && progress().settings().isGhost)
    ghostController = SpawnGhost();
  // Sets car, which the camera needs, and fills the ranking with the opponents, the finish marker
  // and the player. Five opponents make seven entries but a totalCars of 6, so outside an ambush
  // the player starts sixth. The ghost is left out and takes no place.
  Init(carController->object(), finishMarker, SpawnEnemies());

  SpawnCamera();
  InitObjectsActivator();
  SpawnParallax(pack);
  // The finish marker is ranked along with the trucks but must not cast a shadow.
  for (Object* truck : carTransforms)
    if (truck != finish)
      ShadowPool::Add(*truck, 1);
  Camera::main()->object().add<AIMove>();
  start(waitForStart());
  // Ambushers rank behind the player until they show themselves.
  position = AIMove::isAmbush(scenes().mainName()) ? 1 : totalCars;
  if (isTutorialRace())
    emptyStores();
  SpawnStartCollider(*startPoint);
}

// Has to run before any truck is spawned, since display() searches below the object set here.
void RaceManager::SpawnGUI() { RTHUD = &spawnRequired("CanvasHUD"); }

// Searches anew on each call. During the set-up the exception ends in abandon.
RaceDisplay& RaceManager::display() const {
  auto* found = RTHUD->findInChildren<RaceDisplay>(Search::All);
  if (!found)
    throw ContentError("\"CanvasHUD\" has no RaceDisplay");
  return *found;
}

Car2DController& RaceManager::SpawnPlayer(const Object& spawnPoint) {
  // A tournament race is driven in the lent truck, even if the garage's arrows have turned to another since.
  const int chosen = progress().levels().isTurnire ? kTournamentTruck : progress().game().activeCar;
  Object& truck = spawnTruck(fmt::format("Car_Player_{}", chosen), spawnPoint.position() + kSpawnOffset);
  const Handle controller(truck.get<Car2DController>());
  // The flip observer is added and connected before the truck is switched on. Initialising the
  // controller is left to the caller, because a tournament does it later.
  truck.add<CarObserver>().OnFlipevent.add(&*controller, &Car2DController::OnFlip);
  truck.setActive(true);
  display().addPlaceLabel(truck);
  return *controller;
}

// Records are kept by location, level and truck. The first truck that has one is used, not the
// fastest: with records for trucks 1 and 3, truck 1 is raced against. Gives null if there is none.
Car2DController* RaceManager::SpawnGhost() {
  const ProgressManager::Levels& levels = progress().levels();
  for (int truck = 0; truck < kGhostTrucks; ++truck) {
    if (!preferences().has(Car2DGhostModuleBase::recordName(levels.active_pack, levels.active_level, truck)))
      continue;
    ghost = spawnTruck(fmt::format("Car_Player_{}", truck), startPoint->position() + kSpawnOffset);
    ghost->name = "Ghost";
    const Handle controller(ghost->get<Car2DController>());
    controller->GhostModule.Enabled = true;
    controller->Init();
    controller->skin().makeGhost();
    // Stays hidden until StartRace shows it and starts its playback.
    ghost->setActive(false);
    return controller;
  }
  return nullptr;
}

/// Each entry of the list, such as "B_2", gives the kind of opponent and its strength from 1.
std::vector<Object*> RaceManager::SpawnEnemies() {
  const ProgressManager::Levels& levels = progress().levels();
  const float first = levels.isTurnire ? kFirstTournamentOpponent : kFirstOpponent;
  std::vector<Object*> opponents;
  for (const std::string_view entry : splitText(levelData.enemies, ',')) {
    // Only the first and third characters are read, so the kind is one letter and the strength one
    // digit: "B_12" would count as strength 1. A bad entry gives up the whole race rather than
    // leaving a gap in the field.
    if (entry.size() < 3 || entry[2] < '0' || entry[2] > '9')
      throw ContentError(fmt::format("\"{}\" does not describe an opponent", entry));
    const int index = int(opponents.size());
    // Opponents stand ahead of the start at even distances. With an enemies_delta of 8, the third
    // one of an ordinary race is placed 10 + 2 * 8 = 26 to the right.
    const Vec2 offset{first + levelData.enemies_delta * float(index), AIMove::kParkingHeight};
    Object& truck =
        spawnTruck(fmt::format("Car_Enemy_{0}_{1}", levels.active_pack, entry[0]), startPoint->position() + offset);
    display().addPlaceLabel(truck);

    const Handle opponent(truck.get<Car2DAIController>());
    // The modules count strength from 0: "B_2" gives 1, which is used for all three settings.
    const int step = entry[2] - '1';
    opponent->Init();
    opponent->Difficuld(step, step, step);
    opponent->HealthLabel();
    opponent->SkinerModule.Render.SetLayerDepth(truck, kOpponentDepth * (index + 1));
    truck.setActive(true);
    opponents.push_back(&truck);
  }
  return opponents;
}

void RaceManager::SpawnCamera() {
  // A camera that already has a CarFollow keeps it. The truck is set before the following starts,
  // so Init must have run by now.
  auto& follow = Handle(Camera::main())->object().getOrAdd<CarFollow>();
  follow.car = car;
  follow.StartFollow();
  follow.zoom.ZoomOnSpeed = kRaceZoom;
}

void RaceManager::InitObjectsActivator() {
  ObjectsActivator& activator = ObjectsActivator::Create(Camera::main()->object(), kStreamingDistance);
  // Difficulty 1 drops the medium and the hard objects, 2 only the hard ones, and any other value
  // keeps them all. This is settled before the activator is given its objects, and StartActivation
  // comes last, when its lists are complete.
  if (levelData.difficulty == 1)
    activator.DeactivateObjectsWithTag(tags::kObjectsMedium);
  if (levelData.difficulty == 1 || levelData.difficulty == 2)
    activator.DeactivateObjectsWithTag(tags::kObjectsHard);
  sortGround();

  activator.SetObjects<ObjectActor>();
  activator.SetObjects<Boosts>();
  activator.SetObjects<ObjectGroup>();
  activator.SetObjects<TerrainNode>();
  activator.SetUntaggedSprites();
  activator.StartActivation();
}

void RaceManager::SpawnParallax(int location) { ParallaxSystem::Create(Camera::main()->object(), location); }

/// The calls after each emptying make the gauges show it.
void RaceManager::emptyStores() {
  // The tutorial's race begins without nitro and rockets. Increasing by 0 adds nothing, so the
  // stores stay empty.
  carController->TurboModule.barrel.Value = 0;
  carController->Turbo(true);
  carController->TurboModule.Increase(0);
  carController->WeaponModule.barrel.Value = 0;
  carController->Fire();
  carController->WeaponModule.Increase(0, false);
}

// The race runs from left to right; this wall, 20 to the left of the start, keeps the player from
// driving off the back of the track.
void RaceManager::SpawnStartCollider(const Object& spawnPoint) {
  scenes().main().addChild("_startCollider", spawnPoint.position() + kStartWallOffset).add<BoxCollider>(kStartWallSize);
}

} // namespace rivet
