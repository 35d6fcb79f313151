/*
 * Opens the consent window on screens of several shapes, raises a notice over it, and checks that
 * the notice stays on the screen and hides no text. `textsShown` gives the drawn area of each
 * text, and the test compares those areas with the plate behind the notice's message.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "platform/desktop/Screens.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace rivet {
namespace {

// The parameter is a window size, written as the `window` step takes it.
class NoticeTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
  /// Where each text on the screen is drawn, in pixels.
  static std::vector<std::pair<const Object*, Rect>> textsShown() {
    std::vector<std::pair<const Object*, Rect>> texts;
    for (const ui::VisibleWidget& widget : ui::visibleWidgets())
      if (const auto* label = widget.object->get<ui::Label>(); label && !widget.text.empty()) {
        // A label's rectangle can be larger than its words, so the bounds of the text itself are
        // used. They are relative to the label, hence the shift by its position, and the result is
        // cut to the part of the widget that is visible.
        const ui::Spot spot = ui::spotOf(*widget.object);
        const Rect text = label->textBounds(spot.size);
        texts.emplace_back(
            widget.object,
            ui::toPixels(Rect::around(spot.pose.position + text.centre(), text.size())).intersected(widget.pixels));
      }
    return texts;
  }
};

TEST_P(NoticeTest, TheOpenersNoticeCoversNoTextOfTheConsentWindow) {
  play(fmt::format("window {}", GetParam()));
  // Eighteen taps raise the age by eighteen, after which the window with the link can be reached.
  for (int age = 0; age < 18; ++age)
    play("tap btnUp");
  play("press btnOk\nuntil visible _link\nwait 1");
  platform::showNotice("notice_no_browser", "privacy-policy.html");
  play("wait 1");

  const auto texts = textsShown();
  const auto notice = std::ranges::find_if(texts, [](const auto& text) { return text.first->name == "message"; });
  ASSERT_NE(notice, texts.end());
  const Rect screen{{0, 0}, Vec2(world().screenSize)};
  // The plate is the parent of the message, so it covers the whole notice and not only its words.
  const Rect plate = ui::toPixels(ui::spotOf(*notice->first->parent()).bounds());
  // Two opposite corners are enough, since both rectangles are upright.
  EXPECT_TRUE(screen.contains(plate.min) && screen.contains(plate.max)) << "the notice is out of the screen";
  // The notice's own text lies on the plate and has to be skipped.
  for (const auto& [object, text] : texts)
    if (object != notice->first) {
      EXPECT_FALSE(text.overlaps(plate)) << "\"" << object->get<ui::Label>()->text() << "\" lies under the notice";
    }
}

// The sizes hold only letters and digits, so they can serve as test names, where GoogleTest allows
// no other punctuation.
INSTANTIATE_TEST_SUITE_P(EachShape, NoticeTest,
                         testing::Values("1024x768", "1280x720", "1680x720", "720x1200", "480x270"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace rivet
