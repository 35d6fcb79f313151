/*
 * Shows two logos in turn and then loads the title, while the service loader created here works
 * through its stages.
 */
#include "app/startup/SplashManager.h"

#include "app/SceneNames.h"
#include "app/startup/PostProcessLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace rivet {

void SplashManager::onCreate() {
  world().time.scale = 1;
  // Asking for the instance is enough to create it; the logos do not wait for its stages.
  PostProcessLoader::instance();
}

Routine SplashManager::showLogos() {
  // Real time keeps the logos independent of the time scale. Two waits of 1.4 seconds bring the
  // title after about 2.8.
  co_await waitRealSeconds(kLogoSeconds);
  ShowVelbrinLogo();
  co_await waitRealSeconds(kLogoSeconds);
  LoadMenu();
}

void SplashManager::ShowVelbrinLogo() {
  world().time.scale = 1;
  LogoDovavuvuruvez->setActive(false);
  LogoVelbrin->setActive(true);
}

void SplashManager::LoadMenu() { scenes().load(kTitleScene); }

} // namespace rivet
