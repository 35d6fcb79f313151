#include "rewards/AgeController.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "rewards/GDPR_Controller.h"
#include "services/AnalyticsManager.h"

namespace rivet {
namespace {

/// Younger players are not asked, and get no personalised adverts.
constexpr int kAgeOfConsent = 16;

} // namespace

void AgeController::onEnable() {
  progress().settings().showGDPRads = false;
  if (scenes().mainName() != kAgeGateScene)
    askForConsent();
  else if (progress().settings().showAge)
    scenes().load(kSplashScene);
  else
    obj->setActive(true);

  AnalyticsManager::StartSession();
  // They step the list: buttons that grey out at its ends and do nothing in between would be a fault.
  btnUp->setOnClick(this, [this] { UpDown(true); });
  btnDown->setOnClick(this, [this] { UpDown(false); });
  btnOk->setOnClick(this, &AgeController::Click);
}

void AgeController::onStep() {
  _selectedPanID = listPosition->index();
  const bool chosen = _selectedPanID > 0;
  btnOkInactive->object().setActive(!chosen);
  btnOk->object().setActive(chosen);
  btnDown->setInteractable(chosen);
  btnUp->setInteractable(_selectedPanID < kOldestAge);
}

void AgeController::UpDown(bool up) {
  Audio::PlayAsync("btn_push");
  listPosition->setIndex(listPosition->index() + (up ? 1 : -1));
}

void AgeController::Click() {
  Audio::PlayAsync("btn_push");
  AnalyticsManager::LogEvent("age", "age", std::to_string(_selectedPanID), -1);
  ProgressManager::Settings& settings = progress().settings();
  settings.showAge = true;
  settings.yourAge = _selectedPanID;
  // Also for those who are asked next: closing the game on the question must not count as a yes.
  settings.GDPRads = '0';
  if (_selectedPanID >= kAgeOfConsent) {
    askForConsent();
  } else {
    settings.showGDPRads = true;
    scenes().load(kSplashScene);
  }
}

void AgeController::askForConsent() {
  obj->setActive(false);
  gdprController->setEnabled(true);
}

} // namespace rivet
