/*
 * Shared colours and text styles, fixed at compile time; a Label copies the style it is given, so
 * changing its colour leaves these as they are.
 */
#pragma once

#include "engine/text/TextStyle.h"

namespace rivet::ui {

inline constexpr Color kGold = Color::hex(0xffd23c);
inline constexpr Color kAmber = Color::hex(0xffa51e);
inline constexpr Color kGreen = Color::hex(0x8fe23c);
inline constexpr Color kRed = Color::hex(0xff5a48);
inline constexpr Color kBlue = Color::hex(0x5cc4ff);
inline constexpr Color kPale = Color::hex(0xb9c7de);
inline constexpr Color kInk = Color::hex(0x232838);
inline constexpr Color kDim = Color::hex(0x080b14, 0.68f);

/// A shout across the screen.
inline constexpr TextStyle kBanner{.size = 72, .color = kGold, .capitals = true};
// Designated fields must follow TextStyle's declaration order, and one left out keeps its default
// there.
inline constexpr TextStyle kTitle{.size = 42, .capitals = true};
inline constexpr TextStyle kHeading{.size = 30, .capitals = true};
inline constexpr TextStyle kNumber{.size = 34};
inline constexpr TextStyle kBody{.size = 28, .outline = 0.06f, .shadow = 0.04f};
// The outline is set to 0 outright, because leaving it out would take the default.
inline constexpr TextStyle kNote{.size = 22, .color = kPale, .outline = 0, .shadow = 0.07f};
/// On bubbles and key caps.
inline constexpr TextStyle kDarkText{.size = 26, .color = kInk, .outline = 0, .shadow = 0};

} // namespace rivet::ui
