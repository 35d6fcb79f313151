/*
 * Builds the splash screen, with two logos in the same place on one canvas, and registers it. Both
 * get the same kind of clip, but the second starts inactive so that the two don't overlap. The
 * SplashManager holds both handles, and its kLogoSeconds also times the fades.
 */
#include "app/SceneNames.h"
#include "app/layout/OpeningKit.h"
#include "app/startup/SplashManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

using namespace ui;

/// Pops up, stays, and has faded by the time its turn is over.
Object& logo(Object& screen, std::string name, std::string emblem, std::string lettering, Color glow) {
  Object& root = box(screen, std::move(name), sized({900, 560}));
  image(root, "glow", centre({0, 50}, {760, 760}), "ui_glow", glow.withAlpha(0.4f));
  Object& picture = image(root, "emblem", centre({0, 60}, {320, 320}), std::move(emblem)).object();
  label(root, "name", centre({0, -160}, {860, 84}), verbatim(std::move(lettering)), kTitle.sized(64));

  // With a turn of 3 seconds the logo would be opaque from 0.25 to 2.7 and gone at 2.95. The turn
  // must be longer than 0.55 seconds, or the keys would be out of order.
  constexpr float kEnd = SplashManager::kLogoSeconds;
  Clip clip = Clip().scale(picture, {{0, 0.6f}, {0.4f, 1, Ease::OutBack}});
  animate(root, addFade(clip, root, {{0, 0}, {0.25f, 1}, {kEnd - 0.3f, 1}, {kEnd - 0.05f, 0}}));
  return root;
}

void buildSplash(Object& scene) {
  Object& screen = canvas(scene, "splash");
  tint(screen, "night", kNight);
  auto& splash = screen.add<SplashManager>();
  splash.LogoDovavuvuruvez = logo(screen, "LogoDovavuvuruvez", "splash_publisher", "Dovavuvuruvez", kBlue);
  label(*splash.LogoDovavuvuruvez, "presents", centre({0, -224}, {600, 40}), "PRESENTS", kNote.sized(30));
  splash.LogoVelbrin = logo(screen, "LogoVelbrin", "splash_studio", "Velbrin", kAmber);
  splash.LogoVelbrin->setActive(false);
}

const Registration registration([] { registerScene(kSplashScene, buildSplash); });

} // namespace
} // namespace rivet
