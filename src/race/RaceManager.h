#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/World.h"
#include "race/BoostKind.h"
#include "race/RaceDisplay.h"
#include "race/RaceManagerBase.h"

namespace rivet {

class Car2DController;

/// Sets one race up when its scene starts, and runs it to the result. The set-up is in RaceSetUp.cpp.
class RaceManager : public RaceManagerBase {
public:
  using ShowResult = Event<>;
  using ShowToDoList = Event<>;
  using UpdateMissionProgress = Event<>;
  using UpdatePositionProgress = Event<>;
  using UpdateCoinLabel = Event<int>;
  using ShowBonusMessage = Event<const std::string& /*msg*/, AnimStyle /*animStyle*/>;
  using ShowTutorialD = Event<TutorialType>;
  using EnemyKilled = Event<>;

  /// Empty until the set-up has run.
  Handle<Car2DController> carController;
  Handle<Car2DController> ghostController;
  Handle<Object> ghost;
  Handle<Object> startPoint;
  /// The root of the head-up display.
  Handle<Object> RTHUD;
  SerializableClasses::LevelData levelData;

  int coins = 0;
  /// Bosses included.
  int enemiesKilled = 0;
  int enemiesRammed = 0;
  int obstaclesCrashed = 0;
  int flipsCount = 0;
  /// The limit of a time mission, in seconds.
  float totalTime = 0;
  /// The player crossed the line.
  bool isFinished = false;
  /// The revive was used or refused, so the next death is final.
  bool TakeRevive = false;
  /// The result has been up long enough for game time to stop, and it stays stopped under any window opened since.
  bool resultStandsStill = false;
  /// The tournament's ship is to give the video's rockets again when it drops the truck.
  bool addRoketVideoForNEmesis = false;

  ShowResult onShowResult;
  ShowToDoList onShowToDoList;
  UpdateMissionProgress OnMissionProgressUpdate;
  UpdatePositionProgress OnPositionProgressUpdate;
  UpdateCoinLabel UpdateCoinLAbelEvent;
  /// The message is a text key.
  ShowBonusMessage OnShowBonusMessage;
  ShowTutorialD onShowTutorial;
  EnemyKilled onEnemyKilledEvent;

  /// Null outside a race scene.
  static RaceManager* instance() { return current<RaceManager>(); }

  /// Logs why there can be no race, and returns to the map.
  static void abandon(std::string_view reason);

  /// Applies a pickup, and takes `_transform`, if one is given, out of the level.
  /// With `ignor`, rockets are given even while the launcher is disabled.
  void AddBoost(BoostKind _type, float _cost, Object* _transform, bool ignor);
  /// What the video before the start pays.
  void giveVideoRockets();
  /// Sets the count.
  void OnCoinsAdd(int count);
  void OnTimeAdd(float seconds);
  /// `dir` is negative for back flips.
  void OnFlipAdd(int dir);
  void OnEnemyKill();
  void OnBossKilled();
  void OnAIDie(Object& t);
  void OnMissionProgressUpdateInvoke() { OnMissionProgressUpdate(); }
  /// Stops game time and raises `onShowTutorial`, if anyone listens.
  void ShowTutorial(TutorialType type_t);

  /// The player's truck is destroyed, or the revive offer hands its death back.
  void OnDie();
  /// Brings the truck back after the revive's video.
  Routine show();
  /// Takes each wheel out of the simulation for a frame, which drops its contacts.
  Routine fixWheels();

private:
  void onCreate() override;
  void onStart() override;

  void setUp();
  void SpawnGUI();
  Car2DController& SpawnPlayer(const Object& spawnPoint);
  Car2DController* SpawnGhost();
  std::vector<Object*> SpawnEnemies();
  void SpawnCamera();
  void InitObjectsActivator();
  void SpawnParallax(int location);
  void SpawnStartCollider(const Object& spawnPoint);
  void emptyStores();

  Routine waitForStart();
  void StartRace() override;
  void OnPositionChanged() override;
  void OnFinish() override;
  void countForChallenge();
  void endRace();
  Routine showPausedResult();
  RaceDisplay& display() const;

  bool ended_ = false;
};

} // namespace rivet
