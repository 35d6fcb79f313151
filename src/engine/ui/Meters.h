#pragma once

#include "engine/ui/Widget.h"

namespace rivet::ui {

/// A row of steps, which are the object's children, drawn with "<sprites>_on" and "<sprites>_off".
class Pips final : public Component {
public:
  explicit Pips(std::string sprites) : sprites_(std::move(sprites)) {}

  /// Lights the first `count`.
  void setCount(int count) { light(0, count); }

private:
  void light(int first, int end);

  std::string sprites_;
};

/// Counts the Label on its object up or down to a number, in real time. Add it with `getOrAdd`.
class Ticker final : public Component {
public:
  /// The first number, and any given while the object is not live, shows at once.
  void show(long long number);

private:
  void onDisable() override;
  Routine count(long long from);
  void display(long long number);

  long long shown_ = 0;
  long long target_ = 0;
  bool hasNumber_ = false;
};

} // namespace rivet::ui
