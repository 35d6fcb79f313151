#pragma once

#include "engine/core/Object.h"

// What tools and tests may know of the interface. Pixels count from the top left. Nothing here needs a picture.

namespace rivet::ui {

struct VisibleWidget {
  Object* object = nullptr;
  /// Its label's text as it was set; empty without a label.
  std::string text;
  /// The part that is on the screen and not clipped away.
  Rect pixels;
  /// It is a control that would answer now, if nothing lay in front of it: see `pressTarget`.
  bool takesPresses = false;
  bool isControl = false;
};

/// Every object of a canvas that is on the screen and not faded out, mere containers too, from back to front.
std::vector<VisibleWidget> visibleWidgets();

/// The control that would get a press there, else the object that would swallow it, else null.
Object* pressTarget(Vec2 pixel);

/// A line for each shown label, scrolled away or not, that overflows its box, breaks a word over two lines, is shrunk
/// below two thirds of its size or has a character that no font has.
std::vector<std::string> labelProblems();

} // namespace rivet::ui
