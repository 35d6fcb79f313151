#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Meters.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

// The builders of every screen: see docs/interface.md. Each adds a child of that name at that place.
// Include this in layout files; a header needs only "engine/ui/Fwd.h".

namespace rivet {
class Animator;
}

namespace rivet::ui {

/// A key of the text tables, which the label then follows, or `verbatim` text.
struct Words {
  Words() = default;
  Words(const char* key) : text(key), isKey(true) {}
  Words(std::string key) : text(std::move(key)), isKey(true) {}

  std::string text;
  bool isKey = false;
};

/// For numbers, signs and names that no language changes.
Words verbatim(std::string text);

// Containers

Object& canvas(Object& parent, std::string name, int order = 0);
Object& box(Object& parent, std::string name, Place place = {});
Object& row(Object& parent, std::string name, Place place, float spacing = 16);
Object& column(Object& parent, std::string name, Place place, float spacing = 16);
Object& grid(Object& parent, std::string name, Place place, int columns, Vec2 spacing = {16, 16});
/// A riveted frame, or "ui_panel_inset", "ui_card", ... Presses do not go through it.
Object& panel(Object& parent, std::string name, Place place, std::string sprite = "ui_panel");
/// Its `content` is a row or a column that grows with its children.
ScrollView& scrollList(Object& parent, std::string name, Place place, Axis axis, float spacing = 16);
/// Its `content` is `length` long, and its children are placed freely.
ScrollView& scrollArea(Object& parent, std::string name, Place place, Axis axis, float length);
/// Makes each of `texts` an item, `pitch` long.
SnapList& snapList(Object& parent, std::string name, Place place, Axis axis, float pitch,
                   const std::vector<Words>& texts, const TextStyle& style = kTitle);

// Pictures and text

Image& image(Object& parent, std::string name, Place place, std::string sprite, Color color = kWhite);
/// Dims the whole parent and keeps presses from what lies behind.
Image& tint(Object& parent, std::string name = "tint", Color color = kDim);
/// Tread plate under a vignette, over the whole parent.
Object& backdrop(Object& parent);
Label& label(Object& parent, std::string name, Place place, const Words& words = {}, const TextStyle& style = kBody);
/// A label on a red plate, about 76 high.
Label& header(Object& parent, std::string name, Place place, const Words& words);
/// An icon and a number, centred together. They are the children of "<name>_row"; the icon is "icon".
Label& amount(Object& parent, std::string name, Place place, std::string icon, const TextStyle& style = kNumber);
/// A number on a pill, about 48 high, with an icon over its left end. The pill is "<name>_pill".
Label& counter(Object& parent, std::string name, Place place, std::string icon);
/// A red dot on the parent's top right corner. Switch this label's object to show or hide both.
Label& badge(Object& parent, std::string name, const Words& words = verbatim("!"));
/// The fill, on a track named "<name>_track", about 28 high. Set its `fillAmount`.
Image& progressBar(Object& parent, std::string name, Place place, Color color = kGreen);
Pips& pips(Object& parent, std::string name, Place place, int count, std::string sprites = "ui_pip");

// Controls. A button is 64 to 96 high; its `label` and `icon` are sized from that height.

/// Green goes on, amber spends, red leaves; blue and steel are for the rest.
enum class Tone { Green, Amber, Red, Blue, Steel };

Button& button(Object& parent, std::string name, Place place, Tone tone, const Words& words, std::string icon = {});
Button& iconButton(Object& parent, std::string name, Place place, Tone tone, std::string icon);
/// Amber, with the price in its `label`.
Button& priceButton(Object& parent, std::string name, Place place, std::string icon = "icon_coin");
/// Any sprite as a button, such as a card to put more on. Without a sprite it is an unseen area that does not sink.
Button& imageButton(Object& parent, std::string name, Place place, std::string sprite = {});
/// It lights up while the flag "is_ON" of the Animator on its object is set.
Button& tab(Object& parent, std::string name, Place place, const Words& words, std::string icon = {});
/// 104 x 52.
Toggle& toggle(Object& parent, std::string name, Place place);
/// A tick box at the left end, and a label beside it.
Toggle& checkbox(Object& parent, std::string name, Place place, const Words& words = {});
Slider& slider(Object& parent, std::string name, Place place);

// Windows

/// The flag that opens a window or lights a tab.
inline constexpr const char* kOnFlag = "is_ON";

struct Window {
  Object& root;
  Animator& animator;
  /// Covers the screen behind the panel. It does nothing until it is given a listener.
  Button& tint;
  Object& panel;
  /// The panel's inside, clear of its frame and title plate: 72 narrower than it, and 96 lower (72 without a title).
  Object& body;
  /// Null without a title.
  Label* title;
};

/// Makes `root` a closed window in the middle of its parent. A height up to 640 leaves room for the title plate.
Window window(Object& root, Vec2 size, const Words& title = {});
/// A window that is open as soon as it is built, with a green "OK" at the foot of `body`. The OK (also on Return), a
/// red cross and a tap beside the panel all call `close`, which must be safe to call more than once.
Window notice(Object& root, Vec2 size, const Words& title, Action close);
/// A red cross on the panel's top right corner.
Button& closeButton(Object& panel, std::string name);
/// The animator of every window, for a pane of another shape. While "is_ON" is set `root` is shown, and its child
/// `moving` has slid in from `from`; otherwise it is unseen and takes no input. It runs in real time.
Animator& slideIn(Object& root, Object& moving, Vec2 from = {0, -140});

} // namespace rivet::ui
