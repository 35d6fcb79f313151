/*
 * Makes the pieces from which the garage's screens are put together: plates, rooms, upgrade cards,
 * marks, badges and rows of figures. The functions add objects under the parent they are given and
 * return references to the parts that a caller has to change later; they keep no state between
 * calls. Sizes are mostly worked out from the place or the item size passed in, so a piece can be
 * reused at another scale. The small looping and bouncing animations are attached here too, and
 * callers need not start them.
 */
#include "garage/layout/GarageKit.h"

#include "app/Tables.h"
#include "engine/animation/ClipPlayer.h"
#include "garage/DiscountBadge.h"

namespace rivet {
namespace {

using namespace ui;

/// A little larger than it was drawn, so that it can be moved and still cover the widest and the tallest screen.
constexpr Vec2 kRoomSize = Vec2{1680, 960} * 1.11f;
// How far the lift is painted below the middle of the room's picture. `workshopRoom` therefore
// raises the picture by -140 + 184 = 44, which brings the painted lift to `kLiftHeight`, where the
// truck's shadow lies.
constexpr float kLiftBelowMiddle = 184;

// `row` counts down from the top card of a column.
struct LineLook {
  const char* name;
  const char* icon;
  bool onLeft;
  int row;
};

/// In the order of UpgradeLine.
constexpr LineLook kLineLooks[] = {{"ENGINE", "garage_engine", true, 0},      {"ARMOUR", "garage_armour", true, 2},
                                   {"SPRINGS", "garage_absorbers", false, 2}, {"TURBO", "garage_turbo", true, 1},
                                   {"WHEELS", "garage_wheels", false, 1},     {"ROCKETS", "garage_rockets", false, 0}};

// The rows lie 144 + 4 = 148 apart, at heights 200, 52 and -96. SPRINGS, on the right in row 2,
// gets its centre at (480, -96).
Place placeOf(const LineLook& look) {
  constexpr Vec2 kCard{296, 144};
  constexpr float kFromMiddle = 480;
  constexpr float kTopRow = 200;
  return centre({look.onLeft ? -kFromMiddle : kFromMiddle, kTopRow - float(look.row) * (kCard.y + 4)}, kCard);
}

} // namespace

Plate plate(Object& parent, std::string name, Place place, std::string sprite, const Words& words, std::string icon) {
  constexpr float kGap = 6;
  // Buttons carry their caption 4 higher than flat plates do. This must be read before `sprite` is
  // moved into the image below.
  const float lift = sprite.starts_with("ui_button") ? 4 : 0;
  Object& root = image(parent, std::move(name), place, std::move(sprite)).object();
  // Measured on the finished object, because a place such as `stretch()` has no height of its own.
  // A plate 64 high gets an icon of 38.4, text of 25.6 and a label that starts at 38.4 + 6 = 44.4.
  const float height = spotOf(root).size.y;
  Object& line = row(root, "caption", stretch().inset(12, 0.12f * height).moved({0, lift}), kGap);
  const float side = icon.empty() ? 0 : 0.6f * height;
  if (!icon.empty())
    image(line, "icon", sized(Vec2(side)), std::move(icon));
  Label& text =
      label(line, "label", stretch(side > 0 ? side + kGap : 0, 0, 0, 0), words, kHeading.sized(0.4f * height));
  text.hugsText = true;
  return {root, text};
}

void room(Object& parent, std::string sprite, float lift) {
  Image& picture = image(parent, "room", centre({0, lift}, kRoomSize), std::move(sprite));
  picture.blend = Blend::Opaque;
  picture.blocksInput = true;
  // Screens more extreme than the picture get it enlarged.
  const Vec2 spare = (screenSize() + Vec2{0, 2 * lift}) / kRoomSize;
  // A picture raised by `lift` has to reach that much further down, hence twice the lift in the
  // height. With a lift of 44, a screen 960 high needs 1048 / 1065.6 = 0.98 and the scale stays 1;
  // one 1200 high needs 1.21. The larger ratio serves both axes, so the picture keeps its
  // proportions.
  picture.object().setLocalScale(std::max({1.0f, spare.x, spare.y}));
}

void workshopRoom(Object& parent) {
  room(parent, "garage_backdrop", kLiftHeight + kLiftBelowMiddle);
  image(parent, "shadow", centre({0, kLiftHeight}, {620, 70}), "ui_glow", kBlack.withAlpha(0.8f)).mode =
      Image::Mode::Stretch;
}

Place truckNamePlace() { return centre({0, 238}, {340, 68}); }

// OutBack overshoots its goal, so the object shrinks a little below its normal size before it
// settles.
void bounceIn(Object& object) { animate(object, Clip().scale(object, {{0, 1.7f}, {0.3f, 1, Ease::OutBack}})); }

UpgradeCard upgradeCard(Object& parent, std::string name, UpgradeLine line) {
  // The enum's value is the index, so a new line needs its entry in `kLineLooks` at the same
  // position, or this reads the wrong look or past the end.
  const LineLook& look = kLineLooks[std::size_t(line)];
  Object& card = panel(parent, std::move(name), placeOf(look), "ui_card");
  image(card, "icon", topLeft({14, 14}, {88, 88}), look.icon);
  Label& level = label(card, "_txtLvlUpgrage", bottomLeft({14, 12}, {88, 28}), verbatim(""), kBody.sized(21));
  label(card, "name", topRight({14, 9}, {174, 30}), look.name, kHeading.sized(23));

  // A pip for each level, up to the premium trucks' own, which the garage does not sell.
  std::vector<Handle<Object>> pips;
  // Up to six sockets fit the width: 6 * 24 + 5 * 6 = 174.
  Object& steps = row(card, "pips", topRight({14, 40}, {174, 26}), 6);
  for (int step = 1; step <= kUpgradeLevels; ++step) {
    // The lit pip is a child of its socket, so hiding the pip leaves the empty socket in sight.
    Object& socket = image(steps, "socket", sized({24, 26}), "ui_pip_off").object();
    pips.emplace_back(image(socket, "pip", stretch(), "ui_pip_on").object());
    bounceIn(*pips.back());
  }

  const Place foot = bottomRight({14, 10}, {174, 64});
  Button& buy = priceButton(card, "_btnBuy", foot);
  const Plate tooDear = plate(buy.object(), "greyPlate", stretch(), "ui_button_disabled", verbatim("0"), "icon_coin");
  // Belongs to the card and not to the button, unlike the grey plate, so it can show while the
  // button is hidden.
  const Plate maximum = plate(card, "_objTextMax", foot.inset(0, 5), "ui_counter", "MAX", "icon_check");
  maximum.label.setColor(kGreen);
  return {card, std::move(pips), level, buy, tooDear, maximum.root};
}

Object& upgradeMark(Object& parent, std::string name, Place place) {
  Object& mark = image(parent, std::move(name), place, "icon_upgrade").object();
  // The first and last keys are equal, so the loop has no jump.
  animate(mark, Clip().position(mark, {{0, {0, 0}}, {0.45f, {0, 8}}, {0.9f, {0, 0}}}).looping());
  return mark;
}

Object& newMark(Object& parent, std::string name, Place place) {
  Object& mark = image(parent, std::move(name), place, "ui_burst").object();
  label(mark, "text", stretch(10), "NEW", kHeading.sized(20));
  animate(mark, Clip().angle(mark, {{0, 6}, {0.7f, 16}, {1.4f, 6}}).looping());
  return mark;
}

DiscountBadge& discountBadge(Object& parent, std::string name, Place place) {
  Object& root = image(parent, std::move(name), place, "ui_button_red").object();
  root.setActive(false);
  auto& badge = root.add<DiscountBadge>();
  badge.caption = label(root, "caption", topBand(6, 22).inset(10, 0), verbatim(""), kHeading.sized(17));
  badge.CarDiscountText =
      label(root, "txt_timer", topBand(26, 24).inset(10, 0), verbatim(""), kBody.sized(20).coloured(kGold));
  return badge;
}

TruckStatistics truckStatistics(Object& list, Vec2 itemSize, float captionHeight) {
  // The direction is read from the list's own layout, which must exist by now; a list without one
  // is treated as a column.
  const Layout* layout = list.get<Layout>();
  const bool inRow = layout && layout->kind == Layout::Kind::Row;
  const auto figure = [&](const std::string& name, const char* icon, bool captioned) -> Label& {
    // With items 32 high and a caption of 16, a row gives every item 48. With 36 and 18, a column
    // gives the rocket item 54 and the others 36.
    const float below = captioned || inRow ? captionHeight : 0;
    Object& item = box(list, name + "_item", sized({itemSize.x, itemSize.y + below}));
    Object& line = box(item, "line", topBand(0, itemSize.y));
    image(line, "icon", leftBand(0, itemSize.y), icon);
    if (captioned)
      label(item, "rocketDamage", bottomBand(0, captionHeight), "DAMAGE", kHeading.sized(captionHeight));
    return label(line, name, stretch(itemSize.y + 3, 0, 0, 0), verbatim("0"), kNumber.sized(0.68f * itemSize.y).left());
  };
  // The calls in the braces run from left to right, so this order is both the order on screen and
  // the order of the struct's members.
  return {figure("EngineText", "garage_engine", false), figure("RocketsText", "garage_rockets", true),
          figure("TurboText", "garage_turbo", false), figure("HealthText", "garage_armour", false)};
}

Label& currencyCode(Button& button, std::string name) {
  const TextStyle style = button.label->style.sized(0.7f * button.label->style.size);
  // Goes beside the price in the same caption row, at 0.7 of its size, so the button's label has
  // to exist already.
  Label& code = label(*button.label->object().parent(), std::move(name), stretch(), verbatim(""), style);
  code.hugsText = true;
  return code;
}

Image& jerrycan(Object& parent, Place place) {
  Object& can = image(parent, "jerrycan", place, "shop_jerrycan_empty").object();
  Image& fuel = image(can, "_jerrycanFill", stretch(), "shop_jerrycan_full");
  fuel.fill = Image::Fill::Upwards;
  return fuel;
}

} // namespace rivet
