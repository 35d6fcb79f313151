#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet::Velbrin::DebugModule::FPS {

/// A small window with the pictures shown a second, and their average.
class HUDFPS final : public Component {
public:
  /// In pixels. Its size follows the screen's.
  Rect startRect{{10, 40}, {85, 90}};
  bool updateColor = true;
  bool allowDrag = true;
  /// Game seconds between two readings.
  float frequency = 0.5f;
  int nbDecimal = 1;

  static Color colorOf(float rate);

private:
  void onStart() override { start(takeReadings()); }
  void onUpdate() override;
  Routine takeReadings();

  double accum = 0;
  int iFPStotal = 0;
  int frames = 0;
  Color color;
  std::string sFPS;
  std::string sFPSavr;
};

} // namespace rivet::Velbrin::DebugModule::FPS
