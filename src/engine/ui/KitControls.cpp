/*
 * Builds the controls by putting a `Button`, `Toggle` or `Slider` on a boxed object and then
 * handing it the pictures and labels it drives. The push buttons and the tab start from
 * `imageButton`, and captions come from one shared helper that sizes them by the button's height.
 * That height is read during building, so the place must already give the button its size.
 */
#include "engine/ui/Kit.h"

#include "engine/animation/Animator.h"

namespace rivet::ui {
namespace {

/// A button's face lies this far above its middle, because of the lip below it.
constexpr float kFaceLift = 4;

const char* spriteOf(Tone tone) {
  // Indexed by the value of `Tone`, so the order here must match the order in the enum, and a new
  // tone needs its sprite at the same position.
  constexpr const char* kSprites[] = {"ui_button_green", "ui_button_amber", "ui_button_red", "ui_button_blue",
                                      "ui_button_steel"};
  return kSprites[int(tone)];
}

Button& blankButton(Object& parent, std::string name, Place place, Tone tone) {
  Button& control = imageButton(parent, std::move(name), place, spriteOf(tone));
  control.disabledSprite = "ui_button_disabled";
  return control;
}

/// An icon, if there is one, and a label, centred together.
void addCaption(Button& control, float lift, const Words& words, std::string icon) {
  constexpr float kGap = 8;
  constexpr float kLargestText = 38;
  constexpr float kLargestIcon = 60;
  // Everything below derives from this height. On a button 80 high the row is inset by 10.4 above
  // and below, the icon is 48 and the text 32. The text reaches its cap from a height of 95, the
  // icon from 100.
  const float height = spotOf(control.object()).size.y;
  Object& line = row(control.object(), "caption", stretch().inset(14, 0.13f * height).moved({0, lift}), kGap);
  float taken = 0;
  if (!icon.empty()) {
    const float side = std::min(0.6f * height, kLargestIcon);
    control.icon = image(line, "icon", sized(Vec2(side)), std::move(icon));
    // Without an icon this stays 0 and the label may use the whole row.
    taken = side + kGap;
  }
  const TextStyle style = kHeading.sized(std::min(0.4f * height, kLargestText));
  control.label = label(line, "label", stretch(taken, 0, 0, 0), words, style);
  // Narrowed to its text, the label lets the row centre it together with the icon.
  control.label->hugsText = true;
}

} // namespace

Button& imageButton(Object& parent, std::string name, Place place, std::string sprite) {
  Object& object = box(parent, std::move(name), place);
  Button& control = object.add<Button>();
  // With no sprite there is no face to move, so the button does not sink and `face` is left unset.
  control.sinks = !sprite.empty();
  if (!sprite.empty())
    control.face = object.add<Image>(std::move(sprite));
  return control;
}

Button& button(Object& parent, std::string name, Place place, Tone tone, const Words& words, std::string icon) {
  Button& control = blankButton(parent, std::move(name), place, tone);
  addCaption(control, kFaceLift, words, std::move(icon));
  return control;
}

Button& iconButton(Object& parent, std::string name, Place place, Tone tone, std::string icon) {
  Button& control = blankButton(parent, std::move(name), place, tone);
  const Vec2 size = spotOf(control.object()).size;
  // The icon's box is 0.62 of the button in each direction, so on a wide button it is wide too;
  // the default `Fit` mode keeps the sprite's proportions inside it.
  control.icon = image(control.object(), "icon", centre({0, kFaceLift}, 0.62f * size), std::move(icon));
  return control;
}

Button& priceButton(Object& parent, std::string name, Place place, std::string icon) {
  return button(parent, std::move(name), place, Tone::Amber, verbatim("0"), std::move(icon));
}

Button& tab(Object& parent, std::string name, Place place, const Words& words, std::string icon) {
  Button& control = imageButton(parent, std::move(name), place, "ui_tab");
  // Added before the caption so that it lies behind the text and icon. It starts clear and covers
  // the whole tab, and the switch below fades it in.
  Image& lit = image(control.object(), "lit", stretch(), "ui_tab_active", kClear);
  addCaption(control, -1, words, std::move(icon));
  // The glow goes from clear to white, the sprite's own colours, in a tenth of a second.
  const Curve<Color> glow{{0, kClear}, {0.1f, kWhite}};
  control.object().add<Animator>().addSwitch(
      kOnFlag, Clip().track(lit, glow, [](Image& target, Color color) { target.color = color; }));
  return control;
}

Toggle& toggle(Object& parent, std::string name, Place place) {
  Object& object = box(parent, std::move(name), place);
  Toggle& control = object.add<Toggle>("ui_toggle_on", "ui_toggle_off");
  // The picture sits on the toggle's own object and starts as the off sprite.
  control.face = object.add<Image>("ui_toggle_off");
  return control;
}

Toggle& checkbox(Object& parent, std::string name, Place place, const Words& words) {
  Object& object = box(parent, std::move(name), place);
  // The box's height is also the width of the tick box, so the mark is square and the label starts
  // 10 beyond it.
  const float side = spotOf(object).size.y;
  Toggle& control = object.add<Toggle>("ui_checkbox_on", "ui_checkbox_off");
  control.face = image(object, "mark", leftBand(0, side), "ui_checkbox_off");
  control.label = label(object, "label", stretch(side + 10, 0, 0, 0), words, kBody.left());
  return control;
}

Slider& slider(Object& parent, std::string name, Place place) {
  Object& object = box(parent, std::move(name), place);
  Slider& control = object.add<Slider>();
  // The track is 26 high about the middle and reaches 8 past each end. `progressBar` returns the
  // fill, which is the part the slider changes, and puts it 4 inside the track.
  control.fill = progressBar(object, "fill", {{0, 0.5f}, {1, 0.5f}, {-8, -13}, {8, 13}}, kAmber);
  control.knob = image(object, "knob", at({0, 0.5f}, {}, {52, 52}), "ui_knob").object().get<Box>();
  // Comes last, once `fill` and `knob` are set, so that both are there when the first value is
  // applied.
  control.setValue(0);
  return control;
}

} // namespace rivet::ui
