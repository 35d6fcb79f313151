#include "platform/desktop/layout/ScreenKit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace rivet::platform {

using namespace ui;

namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kNoticeExitSeconds = 0.4f;

class Notice final : public Component {
  void onCreate() override { start(comeAndGo()); }

  Routine comeAndGo() {
    Animator& animator = *object().get<Animator>();
    animator.setFlag(kOnFlag, true);
    co_await waitRealSeconds(kNoticeSeconds);
    animator.setFlag(kOnFlag, false);
    co_await waitRealSeconds(kNoticeExitSeconds);
    object().destroy();
  }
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

void showNotice(const std::string& key) {
  if (current<Notice>())
    current<Notice>()->object().destroy();
  scenes().lasting().addChild("notice", [key](Object& root) {
    root.add<Canvas>(kSystemOrder + 1);
    Object& plate = image(root, "plate", bottom({0, 40}, {680, 92}), "ui_card_selected").object();
    image(plate, "icon", left({22, 0}, {56, 56}), "icon_info");
    label(plate, "message", stretch(90, 12, 24, 12), key);
    slideIn(root, plate);
    current<Notice>() = root.add<Notice>();
  });
}

} // namespace rivet::platform
