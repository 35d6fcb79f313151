#include "platform/desktop/layout/ScreenKit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace rivet::platform {

using namespace ui;

namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kNoticeExitSeconds = 0.4f;
constexpr Vec2 kNoticeSize{680, 92};
/// From the bottom edge, where it goes when nothing is in the way.
constexpr float kNoticeGap = 40;
constexpr float kNoticeStep = 16;

/// In layout units. A backdrop that fills much of the screen and a scrolled list are no buttons.
std::vector<Rect> buttonsShown() {
  const Vec2 screen = screenSize();
  std::vector<Rect> buttons;
  forEachShown([&](Object& object, const Spot& spot) {
    const Control* control = object.get<Control>();
    if (!control || !control->running() || dynamic_cast<const ScrollView*>(control))
      return;
    const Rect shown = spot.bounds().intersected(spot.clip);
    const Vec2 size = shown.size();
    if (size.x > 0 && size.y > 0 && size.x * size.y < screen.x * screen.y / 4)
      buttons.push_back(shown);
  });
  return buttons;
}

bool coversAny(const Rect& rect, const std::vector<Rect>& buttons) {
  return std::ranges::any_of(buttons, [&rect](const Rect& button) { return button.overlaps(rect); });
}

/// The lowest place, middle first, then the sides, where the notice covers no button; the usual one when there is
/// none.
Place freePlace(const std::vector<Rect>& buttons) {
  const Vec2 screen = screenSize();
  const float side = (screen.x - kNoticeSize.x) / 2 - kNoticeStep;
  for (float gap = kNoticeGap; gap + kNoticeSize.y < screen.y; gap += kNoticeStep)
    for (const float x : {0.0f, -side, side}) {
      const Vec2 centre{x, gap + kNoticeSize.y / 2 - screen.y / 2};
      if (!coversAny(Rect::around(centre, kNoticeSize), buttons))
        return bottom({x, gap}, kNoticeSize);
    }
  return bottom({0, kNoticeGap}, kNoticeSize);
}

/// Keeps off every button, also one that shows after the notice did.
class Notice final : public Component {
public:
  explicit Notice(Object& holder) : holder_(holder.get<Box>()) {}

private:
  void onCreate() override { start(comeAndGo()); }

  void onLateUpdate() override {
    const std::vector<Rect> buttons = buttonsShown();
    if (coversAny(holder_->place.within(screenSize()), buttons))
      holder_->place = freePlace(buttons);
  }

  Routine comeAndGo() {
    Animator& animator = *object().get<Animator>();
    animator.setFlag(kOnFlag, true);
    co_await waitRealSeconds(kNoticeSeconds);
    animator.setFlag(kOnFlag, false);
    co_await waitRealSeconds(kNoticeExitSeconds);
    object().destroy();
  }

  Handle<Box> holder_;
};

} // namespace

Window systemWindow(SystemScreen& screen, Vec2 size, const Words& title) {
  Object& root = screen.object();
  root.add<Canvas>(kSystemOrder);
  // The window's own tint lets presses through until it has faded in.
  imageButton(root, "shield", stretch());
  const Window frame = window(box(root, "window"), size, title);
  frame.animator.setFlag(kOnFlag, true);
  closesScreen(closeButton(frame.panel, "btnClose"), screen);
  return frame;
}

Button& closesScreen(Button& button, SystemScreen& screen, bool completed) {
  button.action = [&screen, completed] { screen.close(completed); };
  return button;
}

void showNotice(const std::string& key, std::string_view name) {
  if (current<Notice>())
    current<Notice>()->object().destroy();
  Words words(key);
  if (!name.empty()) {
    words = verbatim(translate(key));
    if (const auto mark = words.text.find('*'); mark != words.text.npos)
      words.text.replace(mark, 1, name);
  }
  scenes().lasting().addChild("notice", [words](Object& root) {
    root.add<Canvas>(kSystemOrder + 1);
    Object& holder = box(root, "holder", freePlace(buttonsShown()));
    Object& plate = image(holder, "plate", stretch(), "ui_card_selected").object();
    image(plate, "icon", left({22, 0}, {56, 56}), "icon_info");
    label(plate, "message", stretch(90, 12, 24, 12), words);
    slideIn(root, plate);
    current<Notice>() = root.add<Notice>(holder);
  });
}

} // namespace rivet::platform
