#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace rivet::ui {

enum class Axis { Horizontal, Vertical };

/// Shows a part of a longer child, and moves it along one axis by drag, fling and wheel, in real time.
class ScrollView : public Control {
public:
  explicit ScrollView(Axis scrollAxis) : axis(scrollAxis) {}

  const Axis axis;
  /// A child that rests against the left or top edge. Its local position is the scroll: x falls and y rises.
  Handle<Object> content;
  bool inertia = true;
  /// Lets a drag pull past the ends, from where it springs back.
  bool elastic = true;
  /// Raised with true when a drag begins and with false when it ends.
  Event<bool> onDragging;

  /// How far it is scrolled from the left or the top: 0 to `range()`.
  float offset() const;
  /// Clamped to the range. It ends any motion.
  void setOffset(float offset);
  void glideTo(float offset);
  float range() const;
  /// The offset as a part of the range.
  float progress() const { return inverseLerp(0, range(), offset()); }
  void setProgress(float progress) { setOffset(progress * range()); }
  bool dragging() const { return dragging_; }
  /// Drifting fast enough that a press should only catch it, not click what it carries.
  bool flying() const;

  void modify(Spot& spot) const override;
  bool claimsDrag(Vec2 travel) const override;
  void pressed(const Pointer& pointer) override;
  void dragged(const Pointer& pointer) override;
  void released(const Pointer& pointer) override;
  bool wheeled(float notches) override;

private:
  /// Where to come to rest in place of `offset`; nothing when anywhere will do.
  virtual std::optional<float> snap(float /*offset*/) const { return {}; }
  virtual float wheelStep() const;
  void onUpdate() override;
  void onDisable() override;
  void drift();
  void moveTo(float offset);
  void setDragging(bool dragging);

  std::optional<int> pointer_;
  std::optional<float> target_;
  /// Where the finger has pulled it, before the ends resist.
  float pulledTo_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
};

/// A scroll view that comes to rest with one item in its middle. The items are the content's children, `pitch`
/// apart, and the first lies in the middle at offset 0.
class SnapList final : public ScrollView {
public:
  SnapList(Axis scrollAxis, float pitch) : ScrollView(scrollAxis), pitch_(pitch) {}

  /// The item nearest the middle.
  int index() const { return indexAt(offset()); }
  void setIndex(int index) { setOffset(float(index) * pitch_); }
  void glideToIndex(int index) { glideTo(float(index) * pitch_); }

  /// A tap on an item brings it to the middle.
  void released(const Pointer& pointer) override;

private:
  int indexAt(float offset) const;
  std::optional<float> snap(float offset) const override { return float(indexAt(offset)) * pitch_; }
  float wheelStep() const override { return pitch_; }

  float pitch_;
};

} // namespace rivet::ui
