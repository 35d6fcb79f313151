#pragma once

#include "engine/ui/Button.h"

namespace rivet::ui {

/// Of the toggles below its object only one is on, and a click cannot switch that one off.
class ToggleGroup final : public Component {};

/// A button that keeps a state and shows it on its `face`.
class Toggle final : public Button {
public:
  Toggle(std::string onSprite, std::string offSprite)
      : onSprite_(std::move(onSprite)), offSprite_(std::move(offSprite)) {}

  /// Raised when the player changes it, not by `setOn`.
  Event<bool> onChanged;

  bool isOn() const { return on_; }
  void setOn(bool on);
  /// Sets the state alone, leaving the others of its group as they are. A click then makes this one the only one.
  void show(bool on);

private:
  void clicked() override;

  std::string onSprite_;
  std::string offSprite_;
  bool on_ = false;
};

} // namespace rivet::ui
