/*
 * Builds the comic as a pile of full pages with a Next button, and registers it as a scene.
 * ComixView gets the pages in reading order, and the button's action calls it to play the sound
 * and then to turn the page.
 */
#include "app/SceneNames.h"
#include "app/ScreenAdapters.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "race_ui/ComixView.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

// Each number up to this needs a painting "comic_N" and a text "ComicN".
constexpr int kPageCount = 4;
constexpr Vec2 kOffScreen{-1700, 80};
/// The middle of the strip that the drawings leave free below their panels.
constexpr float kStripY = -296;

Object& addPage(Object& book, int number) {
  Object& page = addPainting(book, fmt::format("page{}", number), fmt::format("comic_{}", number));
  Object& caption = image(page, "caption", centre({-132, kStripY}, {956, 100}), "ui_bubble").object();
  label(caption, "text", stretch(28, 10, 28, 14), fmt::format("Comic{}", number), kDarkText.sized(29));

  // It is pulled off the pile, which uncovers the next.
  Clip hide =
      Clip().position(page, {{0, {0, 0}}, {0.35f, kOffScreen, Ease::In}}).angle(page, {{0, 0}, {0.35f, 6, Ease::In}});
  // The fade covers just the last tenth of a second of the slide, from 0.25 to 0.35, so the page
  // stays solid for most of its way out.
  page.add<Animator>()
      .addState("shown")
      .addState("hidden", addFade(hide, page, {{0.25f, 1}, {0.35f, 0}}))
      .addTransition("shown", "hidden", {.trigger = "Hide"});
  // Each new page goes beneath those before it, which leaves page 1 on top and page 4 at the
  // bottom.
  page.setSiblingIndex(0);
  page.setActive(false);
  return page;
}

void buildComic(Object& scene) {
  Object& screen = canvas(scene, "comic");
  auto& view = screen.add<ComixView>();
  tint(screen, "night", kNight);
  Object& book = box(screen, "pages");
  for (int number = 1; number <= kPageCount; ++number)
    view.images.push_back(addPage(book, number));

  // Spans 366 to 610 across, and the caption -610 to 346, so the two make one centred strip with a
  // gap of 20.
  Button& next = button(screen, "btnNext", centre({488, kStripY}, {244, 96}), Tone::Green, "Next", "icon_next");
  next.object().add<ScalerForIPhoneX>().position = {-40, 0};
  next.key = Key::Return;
  next.action = [&view] {
    view.OnBtnPushAudio();
    view.OnBtnNextClick();
  };
}

const Registration registration([] { registerScene(kComicScene, buildComic); });

} // namespace
} // namespace rivet
