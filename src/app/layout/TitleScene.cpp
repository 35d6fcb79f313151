/*
 * Builds the title screen and registers it. A logo and a pulsing prompt stand before a painting,
 * and a button as large as the screen, also bound to Return, calls LoadLocations on the
 * MainPreloaderScript. The script also receives the black shade's image.
 */
#include "app/SceneNames.h"
#include "app/ScreenAdapters.h"
#include "app/layout/OpeningKit.h"
#include "app/startup/MainPreloaderScript.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

using namespace ui;

void addLogo(Object& parent) {
  Object& logo = image(parent, "logo", top({0, 20}, {712, 260}), "title_logo").object();
  animate(logo, Clip().position(logo, {{0.1f, {0, 340}}, {0.8f, {0, 0}, Ease::OutBounce}}));

  const Vec2 glints[] = {{-250, 60}, {40, 84}, {270, -10}};
  // The glints take turns within the 4 second loop: they begin at 1, 1.9 and 2.8, and the last is
  // gone at 3.3. A fourth would end at 4.2, past the loop.
  float begin = 1;
  for (const Vec2 place : glints) {
    Object& glint = image(logo, "glint", centre(place, {72, 72}), "ui_sparkle").object();
    animate(glint, Clip().scale(glint, {{begin, 0}, {begin + 0.2f, 1}, {begin + 0.5f, 0}}).lasting(4).looping());
    begin += 0.9f;
  }
}

Image& addShade(Object& screen) {
  Object& holder = box(screen, "shade");
  Image& shade = image(holder, "image", stretch(), {}, kBlack);
  // The black goes from opaque to clear, so it is the scene that fades in.
  const Curve<float> fadeIn{{0, 1}, {0.35f, 0}};
  holder.add<Animator>().addState(
      "fade in", Clip().track(shade, fadeIn, [](Image& black, float alpha) { black.color.a = alpha; }));
  return shade;
}

void buildTitle(Object& scene) {
  Object& screen = canvas(scene, "title");
  auto& title = screen.add<MainPreloaderScript>();
  tint(screen, "night", kNight);
  addPainting(screen, "backdrop", "title_backdrop");

  Object& front = box(screen, "front");
  // Applies to the logo and the prompt only; the backdrop, the button and the shade hang directly
  // from the screen.
  front.add<UIRootAdjustment>();
  addLogo(front);
  keepPulsing(label(front, "prompt", bottom({0, 14}, {900, 60}), "TAP TO CONTINUE", kTitle.sized(46)).object());

  Button& anywhere = imageButton(screen, "btnContinue", stretch());
  anywhere.action = [&title] { title.LoadLocations(); };
  anywhere.key = Key::Return;
  title.image = addShade(screen);
}

const Registration registration([] { registerScene(kTitleScene, buildTitle); });

} // namespace
} // namespace rivet
