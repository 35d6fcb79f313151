/*
 * Builds containers, pictures, text and meters by adding a child object, giving it a `Box` for its
 * place and then adding components. Larger builders are made of smaller ones, most of them resting
 * on `box`. Several read the size of what they have just placed and derive icon and text sizes
 * from it. Those sizes are worked out once, while building, so the parent must have its size by
 * then, and a later resize does not change them.
 */
#include "engine/ui/Kit.h"

namespace rivet::ui {
namespace {

constexpr float kListPadding = 12;

Object& arranged(Object& parent, std::string name, Place place, Layout::Kind kind, Vec2 spacing, int columns = 1) {
  Object& object = box(parent, std::move(name), place);
  object.add<Layout>(kind, spacing, columns);
  return object;
}

// Content spans the view across the axis and is `length` long along it, starting at the left or
// the top.
Place contentPlace(Axis axis, float length) {
  return axis == Axis::Horizontal ? leftBand(0, length) : topBand(0, length);
}

Label& addLabel(Object& object, const Words& words, const TextStyle& style) {
  Label& text = object.add<Label>(style);
  // `setKey` ties the label to the text tables, while `setText` shows the string as it is.
  if (words.isKey)
    text.setKey(words.text);
  else
    text.setText(words.text);
  return text;
}

float heightOf(const Object& object) { return spotOf(object).size.y; }

} // namespace

Words verbatim(std::string text) {
  // Built empty and then filled, because the constructors that take a string would mark it as a
  // key.
  Words words;
  words.text = std::move(text);
  return words;
}

Object& canvas(Object& parent, std::string name, int order) {
  return parent.addChild(std::move(name)).add<Canvas>(order).object();
}

Object& box(Object& parent, std::string name, Place place) {
  return parent.addChild(std::move(name)).add<Box>(place).object();
}

Object& row(Object& parent, std::string name, Place place, float spacing) {
  return arranged(parent, std::move(name), place, Layout::Kind::Row, Vec2(spacing));
}

Object& column(Object& parent, std::string name, Place place, float spacing) {
  return arranged(parent, std::move(name), place, Layout::Kind::Column, Vec2(spacing));
}

Object& grid(Object& parent, std::string name, Place place, int columns, Vec2 spacing) {
  return arranged(parent, std::move(name), place, Layout::Kind::Grid, spacing, columns);
}

Object& panel(Object& parent, std::string name, Place place, std::string sprite) {
  Image& frame = image(parent, std::move(name), place, std::move(sprite));
  frame.blocksInput = true;
  return frame.object();
}

ScrollView& scrollList(Object& parent, std::string name, Place place, Axis axis, float spacing) {
  // A length of 0 will do here, since `grows` lets the layout set the length from its children.
  ScrollView& view = scrollArea(parent, std::move(name), place, axis, 0);
  Layout& layout =
      view.content->add<Layout>(axis == Axis::Horizontal ? Layout::Kind::Row : Layout::Kind::Column, Vec2(spacing));
  layout.grows = true;
  layout.padding = Vec2(kListPadding);
  return view;
}

ScrollView& scrollArea(Object& parent, std::string name, Place place, Axis axis, float length) {
  ScrollView& view = box(parent, std::move(name), place).add<ScrollView>(axis);
  // The content is a child of the view's own object, and the view must be told of it through
  // `content`.
  view.content = box(view.object(), "content", contentPlace(axis, length));
  return view;
}

SnapList& snapList(Object& parent, std::string name, Place place, Axis axis, float pitch,
                   const std::vector<Words>& texts, const TextStyle& style) {
  SnapList& list = box(parent, std::move(name), place).add<SnapList>(axis, pitch);
  // Longer than the view by all items but one, so that the first and the last both reach the middle.
  const bool across = axis == Axis::Horizontal;
  // Five texts at a pitch of 100 give 400 extra. The count becomes a float before 1 is taken off,
  // so an empty list gives -1, raised to 0, where an unsigned count would wrap round.
  const float extra = pitch * std::max(0.0f, float(texts.size()) - 1);
  // A negative inset pushes the right or the bottom edge out beyond the view by `extra`.
  const Place strip = across ? stretch(0, 0, -extra, 0) : stretch(0, 0, 0, -extra);
  list.content = across ? row(list.object(), "content", strip, 0) : column(list.object(), "content", strip, 0);
  for (std::size_t i = 0; i < texts.size(); ++i)
    label(*list.content, "item" + std::to_string(i), contentPlace(axis, pitch), texts[i], style);
  return list;
}

Image& image(Object& parent, std::string name, Place place, std::string sprite, Color color) {
  Image& picture = box(parent, std::move(name), place).add<Image>(std::move(sprite));
  picture.color = color;
  return picture;
}

Image& tint(Object& parent, std::string name, Color color) {
  // Without a sprite the image is a plain area of `color`.
  Image& shade = image(parent, std::move(name), stretch(), {}, color);
  shade.blocksInput = true;
  return shade;
}

Object& backdrop(Object& parent) {
  Image& plate = image(parent, "backdrop", stretch(), "ui_backdrop");
  plate.mode = Image::Mode::Tile;
  plate.blend = Blend::Opaque;
  plate.blocksInput = true;
  // A child of the plate, so it is drawn over the tiles and blends, while the plate itself is
  // opaque.
  image(plate.object(), "vignette", stretch(), "ui_vignette").mode = Image::Mode::Stretch;
  return plate.object();
}

Label& label(Object& parent, std::string name, Place place, const Words& words, const TextStyle& style) {
  return addLabel(box(parent, std::move(name), place), words, style);
}

Label& header(Object& parent, std::string name, Place place, const Words& words) {
  Object& plate = panel(parent, name + "_plate", place, "ui_header");
  // The text is half as high as the plate: 38 on a plate of 76.
  return label(plate, std::move(name), stretch(52, 8, 52, 14), words, kTitle.sized(0.5f * heightOf(plate)));
}

Label& amount(Object& parent, std::string name, Place place, std::string icon, const TextStyle& style) {
  constexpr float kGap = 6;
  Object& line = row(parent, name + "_row", place, kGap);
  // The icon follows the text size but stays within the row: in a row 60 high, text of 30 gives
  // 42, and text of 50 gives 60 rather than 70.
  const float side = std::min(heightOf(line), 1.4f * style.size);
  image(line, "icon", sized(Vec2(side)), std::move(icon));
  // The inset keeps room for the icon and the gap, which caps the width of the number. `hugsText`
  // then narrows the label to its text, so that the row can centre the pair.
  Label& number = label(line, std::move(name), stretch(side + kGap, 0, 0, 0), verbatim("0"), style);
  number.hugsText = true;
  return number;
}

Label& counter(Object& parent, std::string name, Place place, std::string icon) {
  Object& pill = image(parent, name + "_pill", place, "ui_counter").object();
  // All parts scale with the pill. At a height of 48 the icon is 60 square, so it stands out above
  // and below, the number starts 45.6 from the left and its text is about 30.
  const float height = heightOf(pill);
  image(pill, "icon", at({0, 0.5f}, {0.3f * height, 0}, Vec2(1.25f * height)), std::move(icon));
  return label(pill, std::move(name), stretch(0.95f * height, 4, 16, 4), verbatim("0"), kNumber.sized(0.62f * height));
}

Label& badge(Object& parent, std::string name, const Words& words) {
  Object& dot = image(parent, std::move(name), at({1, 1}, {-8, -8}, {40, 40}), "ui_badge").object();
  // The label goes on the dot's own object instead of a child, so one switch covers both.
  return addLabel(dot, words, kBody.sized(22));
}

Image& progressBar(Object& parent, std::string name, Place place, Color color) {
  Object& track = image(parent, name + "_track", place, "ui_bar_back").object();
  // The fill is a child of the track, 4 inside its edges. The fill is what is returned; the track
  // is its parent.
  return image(track, std::move(name), stretch(4), "ui_bar_fill", color);
}

Pips& pips(Object& parent, std::string name, Place place, int count, std::string sprites) {
  constexpr float kGap = 3;
  Object& line = row(parent, std::move(name), place, kGap);
  const Vec2 room = spotOf(line).size;
  // The width is the smaller of 6/7 of the height and an equal share of the row. For 5 pips in 100
  // x 28 that is 24 against 103 / 5 - 3 = 17.6, and 5 * 17.6 plus 4 gaps of 3 fills the 100
  // exactly.
  const float width = std::min(room.y * 6 / 7, (room.x + kGap) / float(count) - kGap);
  for (int i = 0; i < count; ++i)
    image(line, "pip", leftBand(0, width), sprites + "_off");
  return line.add<Pips>(std::move(sprites));
}

} // namespace rivet::ui
