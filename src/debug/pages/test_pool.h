#pragma once

#include "race/effects/Pool.h"

namespace rivet {

/// A button for each of the race's explosions and kinds of debris.
class test_pool final : public Component {
public:
  static constexpr float buttonWidth = 75;
  static constexpr float buttonHeigh = 35;

  /// Where the explosions appear.
  Handle<Object> dynamicPoint;

private:
  void onStart() override { Pool::Init(); }
  void onUpdate() override;
  void showExplosions();
  void showBursts(int column, std::initializer_list<const char*> kinds);
  void showScraps();
  /// The next button's place in a column.
  Rect next(int column);

  float offset1 = 0;
  int _column = 0;
};

} // namespace rivet
