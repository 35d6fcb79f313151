/*
 * Switches the sprites of a row of images, and runs a label's number towards a target over a fixed
 * count of frames.
 */
#include "engine/ui/Meters.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivet::ui {
namespace {

constexpr int kTickFrames = 24;

} // namespace

void Pips::light(int first, int end) {
  int index = 0;
  for (Image* pip : object().findAllInChildren<Image>(Search::All)) {
    pip->setSprite(sprites_ + (index >= first && index < end ? "_on" : "_off"));
    ++index;
  }
}

void Ticker::show(long long number) {
  const bool first = !std::exchange(hasNumber_, true);
  if (std::exchange(target_, number) == number && !first)
    return;
  stopRoutines();
  if (first || !running())
    display(number);
  else
    start(count(shown_));
}

// A count cut short ends on its target, not on a number between.
void Ticker::onDisable() {
  if (hasNumber_)
    display(target_);
}

Routine Ticker::count(long long from) {
  for (int frame = 1; frame <= kTickFrames; ++frame) {
    // Multiplying before dividing keeps the integer steps even: from 0 to 10, frame 12 gives 5 and
    // frame 24 exactly 10.
    display(from + (target_ - from) * frame / kTickFrames);
    co_await nextFrame();
  }
}

void Ticker::display(long long number) {
  shown_ = number;
  if (Label* label = object().get<Label>())
    label->setNumber(number);
}

} // namespace rivet::ui
