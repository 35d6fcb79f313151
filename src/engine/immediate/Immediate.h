#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>

/// The developers' pages. Call these from `onUpdate`, in every frame in which the item is to show: it is drawn above
/// all canvases and keeps presses from them. An item is known by its top left corner, so its caption may change.
/// Nothing is set up before the first call.
namespace rivet::immediate {

/// In pixels from the top left of the screen.
inline Rect area(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

/// Text is never larger than its font size, and shrinks to fit.
inline constexpr float kFontSize = 20;

struct ButtonStyle {
  /// Takes the place of the size that a button is given.
  std::optional<Vec2> fixedSize;
  float fontSize = kFontSize;
};

/// Shared by all buttons for the rest of the run.
ButtonStyle& buttonStyle();

/// True in the frame in which it is clicked.
bool button(const Rect& pixels, const std::string& caption);
/// True in every frame in which it is held down.
bool repeatButton(const Rect& pixels, const std::string& caption);

/// Centred. Presses go through it.
void label(const Rect& pixels, const std::string& text, float fontSize = kFontSize, Color color = kWhite);
/// A plate to put other items on.
void box(const Rect& pixels);
/// A plate that is known by its id. Returns where a drag has moved it, which is never off the screen.
Rect window(int id, const Rect& pixels, Color tint, bool draggable);
/// After a press on it, the digit keys and backspace edit `text`.
void field(const Rect& pixels, std::string& text);

} // namespace rivet::immediate
