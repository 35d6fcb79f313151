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
/// The usual shape, and a narrower one that fits beside a window.
constexpr Vec2 kNoticeSizes[] = {{680, 92}, {420, 150}};
/// From the bottom edge, where it goes when nothing is in the way.
constexpr float kNoticeGap = 40;
/// The least from any edge.
constexpr float kNoticeEdge = 12;
constexpr float kNoticeStep = 16;

/// In layout units: the buttons and the texts shown, less those of `own`. A backdrop that fills much of the screen
/// and a scrolled list are no buttons.
std::vector<Rect> keptClear(const Object* own = nullptr) {
  const Vec2 screen = screenSize();
  std::vector<Rect> kept;
  forEachShown([&](Object& object, const Spot& spot) {
    for (const Object* above = &object; above; above = above->parent())
      if (above == own)
        return;
    const Control* control = object.get<Control>();
    const Label* label = object.get<Label>();
    Rect shown;
    if (control && control->running() && !dynamic_cast<const ScrollView*>(control)) {
      shown = spot.bounds().intersected(spot.clip);
      if (shown.size().x * shown.size().y >= screen.x * screen.y / 4)
        return;
    } else if (label && label->enabled() && !label->text().empty()) {
      const Rect text = label->textBounds(spot.size);
      shown = Rect{spot.pose.position + text.min * spot.pose.scale, spot.pose.position + text.max * spot.pose.scale}
                  .intersected(spot.clip);
    }
    if (shown.size().x > 0 && shown.size().y > 0)
      kept.push_back(shown);
  });
  return kept;
}

bool coversAny(const Rect& rect, const std::vector<Rect>& kept) {
  return std::ranges::any_of(kept, [&rect](const Rect& each) { return each.overlaps(rect); });
}

/// The lowest place, middle first, then the sides, where the notice covers no button and no text: at its usual
/// height, then nearer the edge, then higher; in its usual shape, else the narrower one. The usual place when there
/// is none.
Place freePlace(const std::vector<Rect>& kept) {
  const Vec2 screen = screenSize();
  std::vector<float> gaps{kNoticeGap, kNoticeEdge};
  for (float gap = kNoticeGap + kNoticeStep; gap < screen.y; gap += kNoticeStep)
    gaps.push_back(gap);
  for (const Vec2 size : kNoticeSizes) {
    const float side = std::max((screen.x - size.x) / 2 - kNoticeEdge, 0.0f);
    for (const float gap : gaps) {
      if (gap + size.y + kNoticeEdge > screen.y)
        break;
      for (const float x : {0.0f, -side, side}) {
        const Vec2 centre{x, gap + size.y / 2 - screen.y / 2};
        if (!coversAny(Rect::around(centre, size), kept))
          return bottom({x, gap}, size);
      }
    }
  }
  return bottom({0, kNoticeGap}, kNoticeSizes[0]);
}

/// Keeps off every button and text, also one that shows after the notice did.
class Notice final : public Component {
public:
  explicit Notice(Object& holder) : holder_(holder.get<Box>()) {}

private:
  void onCreate() override { start(comeAndGo()); }

  void onLateUpdate() override {
    const std::vector<Rect> kept = keptClear(&object());
    if (coversAny(holder_->place.within(screenSize()), kept))
      holder_->place = freePlace(kept);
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
    Object& holder = box(root, "holder", freePlace(keptClear()));
    Object& plate = image(holder, "plate", stretch(), "ui_card_selected").object();
    image(plate, "icon", left({22, 0}, {56, 56}), "icon_info");
    label(plate, "message", stretch(90, 12, 24, 12), words);
    slideIn(root, plate);
    current<Notice>() = root.add<Notice>(holder);
  });
}

} // namespace rivet::platform
