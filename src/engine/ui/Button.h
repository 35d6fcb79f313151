#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Widget.h"

namespace rivet::ui {

class Image;
class Label;

/// Clicked by a press and release inside its rectangle. It sinks, with all below it, while it is held.
class Button : public Control {
public:
  /// For the template to bind. It runs first, and `onClick.clear()` leaves it alone.
  Action action;
  Event<> onClick;
  /// Clicks it whenever a press on its centre would.
  std::optional<Key> key;
  bool sinks = true;

  /// The parts that the kit gave it, where it has them.
  Handle<Image> face;
  Handle<Image> icon;
  Handle<Label> label;
  /// What `face` shows while the button is not interactable.
  std::string disabledSprite;

  bool interactable() const override { return interactable_; }
  void setInteractable(bool interactable);
  /// Drops the listeners of `onClick` for this one.
  template <class Owner, class Handler> void setOnClick(Owner* owner, Handler handler) {
    onClick.clear();
    onClick.add(owner, std::move(handler));
  }
  /// As if the player had; nothing happens while it is not interactable.
  void click();

  void modify(Spot& spot) const override;
  void pressed(const Pointer& pointer) override;
  void dragged(const Pointer& pointer) override;
  void released(const Pointer& pointer) override;

private:
  virtual void clicked() {}
  bool isUnder(const Pointer& pointer) const;
  void setHeld(bool held);

  std::string enabledSprite_;
  double risesUntil_ = 0;
  bool interactable_ = true;
  bool held_ = false;
};

} // namespace rivet::ui
