#include "engine/ui/Kit.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowState.h"

namespace rivet::ui {
namespace {

constexpr float kFadeSeconds = 0.16f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFrameWidth = 36;
constexpr float kTitleRoom = 60;
constexpr float kTitleHeight = 78;

/// Shuts out input the moment the window is told to close, so that a second tap cannot act while it slides away.
/// It also logs each time the window has come to rest open, for the tools that drive the real window.
class Shutter final : public Widget {
public:
  explicit Shutter(Animator& animator) : animator_(animator) {}

  void modify(Spot& spot) const override { spot.takesInput = spot.takesInput && animator_ && animator_->flag(kOnFlag); }

private:
  void onLateUpdate() override {
    const bool open = animator_ && animator_->state() == kFullyOpenState;
    if (open && !open_)
      logInfo("window {} open", object().name);
    open_ = open;
  }

  Handle<Animator> animator_;
  bool open_ = false;
};

} // namespace

Window window(Object& root, Vec2 size, const Words& title) {
  const bool titled = !title.text.empty();
  Button& behind = imageButton(root, "tint", stretch());
  behind.object().add<Image>().color = kDim;
  // Lowered by half of what the title plate adds, so that the whole is centred.
  Object& frame = panel(root, "panel", centre({0, titled ? -kTitleHeight / 5 : 0}, size));
  Object& body = box(frame, "body", stretch(kFrameWidth, titled ? kTitleRoom : kFrameWidth, kFrameWidth, kFrameWidth));
  const Vec2 plate{std::clamp(size.x - 200, 320.0f, 620.0f), kTitleHeight};
  Label* heading = titled ? &header(frame, "title", at({0.5f, 1}, {0, -6}, plate), title) : nullptr;
  return {root, slideIn(root, frame), behind, frame, body, heading};
}

Window notice(Object& root, Vec2 size, const Words& title, Action close) {
  const Window frame = window(root, size, title);
  frame.animator.setFlag(kOnFlag, true);
  Button& ok = button(frame.body, "btnOk", bottom({0, 0}, {280, 88}), Tone::Green, "OK");
  ok.key = Key::Return;
  for (Button* closer : {&ok, &frame.tint, &closeButton(frame.panel, "btnClose")})
    closer->action = close;
  return frame;
}

Button& closeButton(Object& panel, std::string name) {
  return iconButton(panel, std::move(name), at({1, 1}, {-22, -22}, {76, 76}), Tone::Red, "icon_close");
}

Animator& slideIn(Object& root, Object& moving, Vec2 from) {
  Group& group = root.getOrAdd<Group>();
  group.alpha = 0;
  const Curve<float> fade{{0, 0}, {kFadeSeconds, 1, Ease::Out}};
  Animator& animator = root.add<Animator>(Clock::Real);
  root.add<Shutter>(animator);
  Clip opening;
  opening.track(group, fade, [](Group& target, float alpha) { target.alpha = alpha; });
  opening.position(moving, {{0, from}, {kSlideSeconds, {0, 0}, Ease::OutBack}});
  return animator.addSwitch(kOnFlag, std::move(opening), kFullyOpenState);
}

} // namespace rivet::ui
