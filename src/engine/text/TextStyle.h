#pragma once

#include "engine/core/Color.h"

namespace rivet {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How text looks. The methods give a changed copy: `kBody.sized(20).left()`.
struct TextStyle {
  /// The largest that it gets; it shrinks when its box is too small.
  float size = 28;
  Color color = kWhite;
  Color outlineColor = Color::hex(0x141824);
  /// The outline's width and the drop of the shadow, as parts of the size.
  float outline = 0.075f;
  float shadow = 0.07f;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool capitals = false;

  constexpr TextStyle sized(float newSize) const { return with(&TextStyle::size, newSize); }
  constexpr TextStyle coloured(Color newColor) const { return with(&TextStyle::color, newColor); }
  constexpr TextStyle left() const { return with(&TextStyle::align, Align::Left); }
  constexpr TextStyle right() const { return with(&TextStyle::align, Align::Right); }
  constexpr TextStyle top() const { return with(&TextStyle::verticalAlign, VerticalAlign::Top); }
  constexpr TextStyle bottom() const { return with(&TextStyle::verticalAlign, VerticalAlign::Bottom); }
  bool operator==(const TextStyle&) const = default;

private:
  template <class T> constexpr TextStyle with(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

} // namespace rivet
