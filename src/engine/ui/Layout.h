#pragma once

#include "engine/ui/Widget.h"

namespace rivet::ui {

/// Lines up the object's active children. Each keeps the size that its own Box gives it; in a row it also keeps its
/// height above the middle, and in a column its place across.
class Layout final : public Component {
public:
  enum class Kind { Row, Column, Grid };

  Layout(Kind layoutKind, Vec2 gaps, int gridColumns = 1) : kind(layoutKind), spacing(gaps), columns(gridColumns) {}

  Kind kind;
  Vec2 spacing;
  /// Of a grid, whose cells are as large as its largest child.
  int columns;
  /// Where the children gather when there is room to spare: {0, 1} is the top left.
  Vec2 gravity{0.5f, 0.5f};
  /// Makes the object grow rightwards and downwards to hold its children and `padding` all round them.
  bool grows = false;
  Vec2 padding{};

  /// A rectangle for each child, measured from the centre; those of inactive children mean nothing.
  std::vector<Rect> arrange(Vec2 size) const;
  /// The room that the children and the padding need.
  Vec2 measure(Vec2 size) const;

private:
  /// Fills `rects` with the block's top left corner at the origin, and returns the block's size.
  Vec2 pack(std::vector<Rect>& rects, Vec2 size) const;
  Vec2 packLine(std::vector<Rect>& rects, int axis) const;
  Vec2 packGrid(std::vector<Rect>& rects) const;
};

/// The object's rectangle in a parent of that size, before a Layout there or its own transform moves it.
Rect restingRect(const Object& object, Vec2 parentSize);

} // namespace rivet::ui
