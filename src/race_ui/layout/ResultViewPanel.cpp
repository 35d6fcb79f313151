/*
 * Registers the template "ResultView", a small panel with two stars above three sums of coins. The
 * builder fills the fields of a ResultView with the parts that change, and leaves the root
 * inactive.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "race_ui/ResultView.h"

namespace rivet {
namespace {

using namespace ui;

// The index addresses three parallel arrays of the view, so the rays, the star and the coin text
// of one slot must be stored together.
void addStar(ResultView& view, Object& frame, std::size_t index, float x) {
  Object& socket = image(frame, "socket", top({x, 36}, {150, 150}), "hud_big_star_empty").object();
  Object& rays = image(socket, "particles", stretch(-50), "ui_rays", kGold).object();
  keepTurning(rays, 8);
  rays.setActive(false);
  Object& star = image(socket, "star", stretch(), "hud_big_star").object();
  // The clip is added but not started here. It drops the star from 2.2 times its size to its own
  // size within 0.35 seconds.
  star.add<ClipPlayer>().addClip("land", Clip().scale(star, {{0, 2.2f}, {0.35f, 1, Ease::OutBounce}}));
  star.setActive(false);
  view.particles[index] = rays;
  view.stars[index] = star;
  view.starsCoins[index] = label(frame, "starCoins", top({x, 188}, {170, 42}), verbatim(""), kNumber);
}

Label& addSum(Object& list, std::string name, const char* caption) {
  Object& line = box(list, name + "_line", topBand(0, 56));
  label(line, "caption", stretch(0, 0, 210, 0), caption, kHeading.left());
  return counter(line, std::move(name), right({0, 0}, {190, 50}), "icon_coin");
}

void buildResultView(Object& root) {
  auto& view = root.add<ResultView>();
  Object& frame = panel(root, "panel", sized({580, 480}));
  addStar(view, frame, 0, -100);
  addStar(view, frame, 1, 100);
  // The list is 200 high, and three lines of 56 with two gaps of 6 need 180.
  Object& list = column(frame, "sums", stretch(48, 240, 48, 40), 6);
  view.collectedCoins = addSum(list, "collectedCoins", "Collected");
  view.headBounty = addSum(list, "headBounty", "Kills");
  view.total = addSum(list, "total", "Total");
  root.setActive(false);
}

const Registration registration([] { registerTemplate("ResultView", buildResultView); });

} // namespace
} // namespace rivet
