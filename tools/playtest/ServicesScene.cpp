#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "services/Links.h"
#include "services/adverts/AdvertWrapper.h"
#include "services/cloud/GameCenterWrapper.h"

// A button for each service, and a label that lists the answers as they come back.

namespace rivet::playtest {
namespace {

using namespace ui;

void winSome() {
  using enum GameCenterWrapper::AchievementType;
  for (const auto type : {ROCKETEER, HUNTER, STRONGMAN, VALIANT})
    GameCenterWrapper::AchievementUpdate(type, 120);
  GameCenterWrapper::LeaderboardHighscoreSubmit(48250);
  GameCenterWrapper::LeaderboardKillsSubmit(317);
}

void buildServicesScene(Object& scene) {
  Object& screen = canvas(scene, "services");
  backdrop(screen);
  Label& answers = label(screen, "answers", topBand(20, 60), verbatim("answers:"));
  const auto note = [&answers](const char* answer) { answers.setText(answers.text() + ' ' + answer); };

  Object& buttons = grid(screen, "buttons", stretch(), 3);
  const auto add = [&buttons](const char* name, Action action) {
    button(buttons, name, sized({360, 80}), Tone::Blue, verbatim(name)).action = std::move(action);
  };
  add("video", [note] {
    GameManager::ShowOstrelleVideo(
        "cheats", true, [note](bool rewarded) { note(rewarded ? "reward" : "none"); }, [note] { note("dismissed"); });
  });
  add("interstitial", [note] { AdvertWrapper::instance().ShowInterstitial([note] { note("continued"); }); });
  add("buy", [note] { InAppManager::instance().Purchase(InAppManager::Kind::Megapack, [note] { note("granted"); }); });
  add("win", winSome);
  add("achievements", GameCenterWrapper::AchievementsShow);
  add("leaderboards", GameCenterWrapper::LeaderboardUIShow);
  add("terms", [] { openLink(Link::Terms); });
  add("enterMap", [] { GameManager::instance().OnStateChange(GameManager::gameState::Levels); });
  add("enterFinish", [] { GameManager::instance().OnStateChange(GameManager::gameState::Finish); });
}

const Registration registration([] { registerScene("Services", buildServicesScene); });

} // namespace
} // namespace rivet::playtest
