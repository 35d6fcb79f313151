#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/core/Scenes.h"
#include "playtest/Script.h"
#include "playtest/race/Racing.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/InterfaceView.h"
#include "race_ui/windows/ReviveControllerForUI.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"
#include "vehicle/skin/BodySkin.h"

namespace rivet::playtest {
namespace {

constexpr double kLoadingSeconds = 30;

bool offersRevive() { return current<InterfaceModel>()->view->ReviveForUi->Window->active(); }

/// `drive skilled hint` stops at the next tutorial hint, for the script to answer.
const Step drive("drive", [](Session& session, Words& words) {
  const Skill skill = skillNamed(words.text());
  const bool toHint = words.take("hint");
  const auto inRace = [] { return InterfaceModel::instance() && !InterfaceModel::instance()->isLeaving(); };
  if (!session.waitUntil(inRace, kLoadingSeconds))
    throw Failure("there is no race");

  const auto stopped = [toHint] { return offersRevive() || (toHint && world().time.scale == 0); };
  session.frame();
  driveRace(session, Driver(skill), {}, stopped);
  playScript(session,
             offersRevive() ? "until visible revive/panel"
             : toHint       ? "until visible heading 1"
                            : "until visible ResultWindow/panel",
             "drive");
});

/// Opens a level's race, by itself, on the save that the `given` steps have made.
const Step race(
    "race",
    [](Session& session, Words& words) {
      ProgressManager::Levels& levels = progress().levels();
      levels.active_pack = words.integer(1, kLocationCount);
      levels.active_level = words.integer(1, kLevelsPerLocation);
      levels.isTurnire = levels.active_pack == kTournamentLocation;
      session.start(
          raceSceneName(levels.active_pack, Config::level(levels.active_pack, levels.active_level).baseLevel));
    },
    Step::Anytime);

/// Takes all of the truck's health, for the scripts about what follows.
const Step wreck("wreck", [](Session& session, Words&) {
  Car2DController& truck = *current<RaceManager>()->carController;
  if (!session.waitUntil([&truck] { return truck.Enabled(); }, kLoadingSeconds))
    throw Failure("the truck is not racing");
  Car2DHealthModuleBase& health = truck.HealthModule;
  health.ChangeHealth(-health.MaxValue);
  session.frame();
});

/// `spend part N` takes all the health of part N of the nearest racing opponent that is still whole, for the pictures
/// of a part that has fallen off: one that has lost a part already would be wrecked by a second.
const Step spend("spend part", [](Session& session, Words& words) {
  const int part = words.integer(0, skin::kBodyParts - 1);
  const Vec2 truck = current<RaceManager>()->carController->object().position();
  const auto whole = [part](const Car2DAIController& opponent) {
    const auto& parts = opponent.HealthModule.ElementHealth;
    return part < std::ssize(parts) && std::ranges::all_of(parts, [](const auto& left) { return left.has_value(); });
  };
  Car2DAIController* nearest = nullptr;
  for (Car2DAIController* opponent : findComponents<Car2DAIController>())
    if (opponent->Enabled() && opponent->object().live() && whole(*opponent) &&
        (!nearest ||
         glm::distance(opponent->object().position(), truck) < glm::distance(nearest->object().position(), truck)))
      nearest = opponent;
  if (!nearest)
    throw Failure("no opponent that is still whole is racing");
  auto& health = nearest->HealthModule;
  health.ChangeHealth(part, -health.ElementHealth[std::size_t(part)]->Value);
  session.frame();
});

} // namespace
} // namespace rivet::playtest
