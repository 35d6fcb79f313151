/*
 * Asks the consent question and stores the answer, either on the way to the splash scene at
 * start-up or over another screen later.
 */
#include "rewards/GDPR_Controller.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "services/Links.h"

namespace rivet {
namespace {

bool atStartUp() { return scenes().mainName() == kAgeGateScene; }

} // namespace

void GDPR_Controller::onEnable() {
  _yesGdprBtn->setOnClick(this, &GDPR_Controller::YesGDPR);
  _noGdprBtn->setOnClick(this, &GDPR_Controller::NoGDPR);
  _link->setOnClick(this, &GDPR_Controller::Link);
  btnClose->setOnClick(this, [this] { hideWindow(); });
  btnClose->object().setActive(!atStartUp());
  backdrop->setActive(atStartUp());
  ShowWindow();
}

void GDPR_Controller::ShowWindow() { _GdprWindow->setActive(true); }

void GDPR_Controller::Link() { openLink(URL); }

void GDPR_Controller::hideWindow() {
  _GdprWindow->setActive(false);
  Audio::PlayAsync("btn_push");
}

void GDPR_Controller::answer(bool allowed) {
  hideWindow();
  ProgressManager::Settings& settings = progress().settings();
  // Stored as the characters '1' and '0', not as numbers.
  settings.GDPRads = allowed ? '1' : '0';
  logInfo("posle Progress.game.GDPRads ====> {}", settings.GDPRads);
  // The exchange stands first so that any answer marks the question as answered, wherever it is
  // given. The splash scene loads only if it was unanswered before and the age gate scene is the
  // main one.
  if (!std::exchange(settings.showGDPRads, true) && atStartUp())
    scenes().load(kSplashScene);
  ProgressManager::SaveAll();
}

} // namespace rivet
