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

  void pressed(const ui::Pointer& pointer) override;
  void dragged(const ui::Pointer& pointer) override;
  void released(const ui::Pointer& pointer) override;

private:
  void onCreate() override;
  void act(bool down);
  void show(const std::string& sprite, float scale);

  float defaultScale = 1;
  bool _enabled = true;
  bool isPressed = false;
  bool slidOff_ = false;
  int fingers_ = 0;
};

} // namespace rivet
