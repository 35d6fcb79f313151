/*
 * Builds the loading screen and registers it under kLoadingScene: a backdrop, a title and a
 * postcard for each location, a level label and a progress row. The Preloader goes on the canvas
 * first, because the steps after it fill its handles one by one.
 */
#include "app/LevelNames.h"
#include "app/SceneNames.h"
#include "app/layout/OpeningKit.h"
#include "app/startup/Preloader.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

// Indexed by location minus 1, so location 1 is "egyptText". A new location needs an entry here,
// or the array would end in a null name.
constexpr std::array<const char*, kLocationCount> kTitleNames{"egyptText",        "pompeiText",  "antarcticaText",
                                                              "transilvaniaText", "nemesisText", "necropolisText"};

/// The location's postcard, with its boss rolling in.
Object& addPicture(Object& screen, int location) {
  const std::string name = fmt::format("location_{}", location);
  Object& card = image(screen, name, centre({0, 0}, {704, 396}), name).object();
  Object& boss = image(card, "boss", centre({0, -36}, {352, 264}), fmt::format("portrait_boss_{}", location)).object();
  animate(boss, Clip().position(boss, {{0, {-130, 0}}, {0.45f, {0, 0}, Ease::OutBack}}));
  return card;
}

void addProgress(Object& screen, Preloader& view) {
  Object& line = row(screen, "loading", bottomRight({36, 24}, {520, 64}), 12);
  line.get<Layout>()->gravity = {1, 0.5f};
  keepTurning(image(line, "spinner", sized({64, 64}), "ui_spinner").object(), 0.8f);
  label(line, "word", sized({300, 44}), "LOADING", kHeading).hugsText = true;
  // The size of view.dots sets how many sockets are made. Each lit dot lies inside an unlit
  // socket, so hiding it leaves the socket showing.
  for (Handle<Object>& dot : view.dots) {
    Object& socket = image(line, "socket", centre({0, -4}, {20, 20}), "ui_dot_off").object();
    dot = image(socket, "dot", stretch(), "ui_dot_on").object();
    dot->setActive(false);
  }
}

void buildLoading(Object& scene) {
  Object& screen = canvas(scene, "preloader");
  auto& view = screen.add<Preloader>();
  image(screen, "backdrop", stretch(), "loading_backdrop").mode = Image::Mode::Cover;

  Object& heading = box(screen, "heading", centre({0, 262}, {1000, 100}));
  // The titles are children of the heading, so this one clip scales whichever of them is showing.
  view.PackLabelAnim =
      heading.add<ClipPlayer>().addClip("in", Clip().scale(heading, {{0, 1}, {0.1f, 1.15f}, {0.3f, 1}}));
  for (int location = 1; location <= kLocationCount; ++location) {
    const std::string key = locationNameKey(location);
    view.titles[location - 1] = label(heading, kTitleNames[location - 1], stretch(), key, kBanner.sized(84)).object();
    view.carsSprites[location - 1] = addPicture(screen, location);
  }
  view.levelLabel = label(screen, "levelLabel", centre({0, -244}, {640, 64}), "LEVEL 1 - 36", kTitle.sized(52));
  addProgress(screen, view);
}

const Registration registration([] { registerScene(kLoadingScene, buildLoading); });

} // namespace
} // namespace rivet
