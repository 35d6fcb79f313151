#pragma once

#include "engine/ui/Fwd.h"
#include "engine/ui/Widget.h"

namespace rivet {

/// A driving button, which acts for as long as a finger is on it.
class IGUIControllsButton final : public ui::Control {
public:
  enum class State { Released, Pressed, Disabled };

  State state = State::Released;
  Action on, off;
  float PressedScale = 0.9f;
  Handle<ui::Image> Image;
  /// Sprite names. An empty one leaves the picture as it is.
  std::string Released, Pressed, Disabled;
  /// A finger is down, whether or not the button took the press.
  bool _isPressed = false;

  void onPress();
  void onRelease();
  void onDragOver();
  void onDragOut();
  void EnableBtn();
  void DisableBtn();
  /// It took a press, and the finger has neither lifted nor slid off.
  bool acting() const { return isPressed && !slidOff_; }
  /// Its rectangle on the screen, in layout units, which the place labels keep off in every frame. It is worked out
  /// again only after it or a parent has moved, scaled, turned, come back or been moved to another parent, or after
  /// the screen has changed its size: nothing else rearranges the driving buttons.
  const Rect& bounds() const;

  void pressed(const ui::Pointer& pointer) override;
  void dragged(const ui::Pointer& pointer) override;
  void released(const ui::Pointer& pointer) override;

private:
  void onCreate() override;
  void onEnable() override { boundsStale_ = true; }
  void onMoved() override { boundsStale_ = true; }
  void onReparented() override { boundsStale_ = true; }
  void act(bool down);
  void show(const std::string& sprite, float scale);

  float defaultScale = 1;
  bool _enabled = true;
  bool isPressed = false;
  bool slidOff_ = false;
  int fingers_ = 0;
  mutable Rect bounds_;
  mutable IVec2 boundsScreen_{};
  mutable bool boundsStale_ = true;
};

} // namespace rivet
