/*
 * Runs the title screen until it has faded to black and the next scene loads. A tap and a
 * successful Facebook login both end in startFade, which lets only the first of them through. The
 * tutorial record then decides between the comic and the map.
 */
#include "app/startup/MainPreloaderScript.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "services/social/FBManager.h"

namespace rivet {

void MainPreloaderScript::onEnable() {
  FBManager::OnLogged().add(this, &MainPreloaderScript::OnFBLogged);
  GameManager::instance().OnStateChange(GameManager::gameState::MainPreloader);
}

void MainPreloaderScript::onDisable() { FBManager::OnLogged().remove(this); }

void MainPreloaderScript::onStart() {
  Audio::applySettings();
  Audio::PlayBackgroundMusic("preloader_tap_to_continue");
}

void MainPreloaderScript::LoginFB() { FBManager::LogIn(); }

void MainPreloaderScript::LoginFb() {
  // An empty id means that there has been no earlier login to renew.
  if (!progress().facebook().fb_id().empty())
    LoginFB();
}

void MainPreloaderScript::OnFBLogged(bool isLogged) {
  if (isLogged)
    startFade();
}

void MainPreloaderScript::startFade() {
  // The flag is never cleared, so a second tap, or a login that completes during the fade, cannot
  // start another routine and load a scene twice.
  if (!std::exchange(fading_, true))
    start(fade());
}

Routine MainPreloaderScript::fade() {
  // The animator drives the same fade, so it has to stop before the loop sets the alpha.
  image->object().parent()->get<Animator>()->setEnabled(false);
  const float from = image->color.a;
  for (int frame = 1; image->color.a < 1; ++frame) {
    // With shadeDt 1 and a start at 0, frame 50 gives 0.5 and frame 100 gives 1, which ends the
    // loop. A start at 0.5 needs only 50 frames.
    image->color = kBlack.withAlpha(from + float(frame) / (100 * shadeDt));
    co_await nextFrame();
  }

  // Any value but 1 leads to the comic, and the music is left playing on that path.
  if (progress().tutorial().tutorRace() != 1) {
    scenes().load(kComicScene);
    co_return;
  }
  Audio::StopBackgroundMusic();
  Audio::Play("car_gas");
  progress().settings().FixMoreScene = false;
  GameManager::instance().LoadLevel(kMapScene, true);
}

} // namespace rivet
