/*
 * Works out rectangles for an object's children without moving them. arrange and measure share
 * pack, which sizes each child through restingRect and lines them up from the origin; arrange then
 * shifts the block by gravity. A child that itself grows is measured in turn, so nested layouts
 * settle from the inside out.
 */
#include "engine/ui/Layout.h"

#include "engine/core/ComponentCasts.h"
#include "engine/ui/Label.h"

namespace rivet::ui {

Rect restingRect(const Object& object, Vec2 parentSize) {
  const Box* box = getExact<Box>(object);
  Rect rect = (box ? box->place : Place{}).within(parentSize);
  if (const Layout* layout = getExact<Layout>(object); layout && layout->grows) {
    const Vec2 size = glm::max(rect.size(), layout->measure(rect.size()));
    rect.max.x = rect.min.x + size.x;
    rect.min.y = rect.max.y - size.y;
  }
  return rect;
}

std::vector<Rect> Layout::arrange(Vec2 size) const {
  std::vector<Rect> rects;
  const Vec2 block = pack(rects, size);
  // With size 200 x 100, block 100 x 40, gravity {0, 1} and no padding this is {-100, 50}, the top
  // left.
  Vec2 corner = (gravity - 0.5f) * (size - 2.0f * padding - block) + Vec2{-block.x, block.y} / 2.0f;
  // Across a line the children keep their own places from the middle, so no shift applies.
  if (kind != Kind::Grid)
    corner[kind == Kind::Row ? 1 : 0] = 0;
  for (Rect& rect : rects)
    rect = {rect.min + corner, rect.max + corner};
  return rects;
}

Vec2 Layout::measure(Vec2 size) const {
  std::vector<Rect> rects;
  return pack(rects, size) + 2.0f * padding;
}

Vec2 Layout::pack(std::vector<Rect>& rects, Vec2 size) const {
  for (const auto& child : object().children()) {
    // An inactive child still gets an entry, since rects and children are matched by index.
    Rect rect = child->active() ? restingRect(*child, size) : Rect{};
    if (const Label* label = getExact<Label>(*child); label && label->hugsText && kind == Kind::Row)
      rect.max.x = rect.min.x + label->widthWithin(rect.size());
    rects.push_back(rect);
  }
  return kind == Kind::Grid ? packGrid(rects) : packLine(rects, kind == Kind::Row ? 0 : 1);
}

Vec2 Layout::packLine(std::vector<Rect>& rects, int axis) const {
  float used = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!object().children()[i]->active())
      continue;
    const float length = rects[i].size()[axis];
    rects[i].min[axis] = axis == 0 ? used : -used - length;
    rects[i].max[axis] = rects[i].min[axis] + length;
    used += length + spacing[axis];
  }
  Vec2 block{};
  // Takes off the gap after the last child; with no active child, max turns -spacing into 0.
  block[axis] = std::max(0.0f, used - spacing[axis]);
  return block;
}

Vec2 Layout::packGrid(std::vector<Rect>& rects) const {
  Vec2 cell{};
  for (const Rect& rect : rects)
    cell = glm::max(cell, rect.size());
  Vec2 block{};
  int count = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!object().children()[i]->active())
      continue;
    // With 3 columns, the fifth active child (count 4) gets column 1, row 1.
    const Vec2 corner = Vec2(count % columns, count / columns) * (cell + spacing);
    rects[i] = Rect::around((corner + cell / 2.0f) * Vec2{1, -1}, rects[i].size());
    block = glm::max(block, corner + cell);
    ++count;
  }
  return block;
}

} // namespace rivet::ui
