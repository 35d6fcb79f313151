/*
 * Draws four columns of buttons that throw effects from the pool. Positions come from next(),
 * which hands out slots in call order, so the order of the calls in onUpdate is the layout.
 * Buttons for scraps and explosions find their kind by the name they show.
 */
#include "debug/pages/test_pool.h"

#include "engine/core/World.h"
#include "engine/immediate/Immediate.h"

namespace rivet {
namespace {

constexpr float kGap = 10;

float randomWhole(int low, int end) { return float(world().random.integer(low, end)); }

void burst(Pool::Scraps kind) {
  // Eight pieces fan out from -90 to 64 degrees, 22 apart. The jitter is at most 9 either way, so
  // neighbours can't change places.
  for (int piece = 0; piece < 8; ++piece) {
    const float angle = float(-90 + 22 * piece) + randomWhole(-9, 9);
    Pool::Scrap(kind, {1, 1}, angle, randomWhole(4, 7), 2, true, 0.1f);
  }
}

void throwSparks() {
  for (int spark = 0; spark < 14; ++spark) {
    const float angle = randomWhole(-30, 30);
    const float force = world().random.between(1, 4);
    const float lifeTime = world().random.between(0.01f, 0.6f);
    Object* piece = Pool::Scrap(Pool::Scraps::scrap3, {}, angle, force, lifeTime, true, 0.5f);
    // No piece was handed out, so the rest of the batch is dropped.
    if (!piece)
      return;
    // Turns the piece itself, apart from the angle it was thrown at.
    piece->setAngle(randomWhole(60, 120));
  }
}

// Throws one weak, short-lived piece near the centre. It is called again for as long as a repeat
// button is held, which makes the stream.
void trickle(Pool::Scraps kind) {
  const Vec2 offset{world().random.between(-0.3f, 0.3f), world().random.between(-0.3f, 0.3f)};
  Pool::Scrap(kind, offset, 0, 1, 0.1f, false, 0);
}

} // namespace

void test_pool::onUpdate() {
  showExplosions();
  // Its result is ignored, but the call takes the top slot and so pushes the bursts below it.
  immediate::button(next(2), "none");
  showBursts(2, {"w1_brick", "w1_vase1", "w1_vase2", "w1_wheel", "w2_box1", "w2_box2", "w2_stone"});
  showBursts(3, {"w3_barrel_blue", "w3_barrel_green", "w3_barrel_brown", "w3_icicle", "w3_snow", "w4_coffin1",
                 "w4_coffin2", "w4_coffin3", "w4_stone"});
  showScraps();
}

void test_pool::showExplosions() {
  using enum Pool::Explosion;
  for (const char* name : {"none", "exp1", "exp2", "exp3", "exp4", "smoke_03", "skull", "vulcano"}) {
    if (!immediate::button(next(1), name))
      continue;
    const Pool::Explosion kind = Pool::explosionNamed(name).value_or(none);
    // These three are given the object itself, the others just its position at the time of the
    // press.
    if (kind == exp2 || kind == exp3 || kind == exp4)
      Pool::Animate(kind, *dynamicPoint);
    else
      Pool::Animate(kind, dynamicPoint->position());
  }
}

void test_pool::showBursts(int column, std::initializer_list<const char*> kinds) {
  for (const char* name : kinds)
    if (immediate::button(next(column), name))
      burst(Pool::scrapNamed(name).value());
}

void test_pool::showScraps() {
  constexpr int kColumn = 4;
  if (immediate::repeatButton(next(kColumn), "scrap1")) {
    Pool::ScrapDirt({-3, 0}, 10, 1, 2, 0.3f);
    Pool::ScrapDirt({3, 0}, 10, 4, 2, 0.3f);
  }
  showBursts(kColumn, {"scrap2", "scrap5"});
  if (immediate::button(next(kColumn), "scrap3"))
    throwSparks();
  for (const char* name : {"scrap4", "scrap6", "scrap7"})
    if (immediate::repeatButton(next(kColumn), name))
      trickle(Pool::scrapNamed(name).value());
}

// A change of column starts again at the top, so calls for one column must stay together, and a
// frame must end in another column than it begins with. Otherwise the buttons would creep down
// from frame to frame. Column 1 starts at x = 10 and column 2 at the button's width + 20. The
// first y is 10, and the next is lower by the button's height + 10.
Rect test_pool::next(int column) {
  if (std::exchange(_column, column) != column)
    offset1 = kGap;
  const float y = std::exchange(offset1, offset1 + buttonHeigh + kGap);
  return immediate::area((buttonWidth + kGap) * float(column) - buttonWidth, y, buttonWidth, buttonHeigh);
}

} // namespace rivet
