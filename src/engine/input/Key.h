#pragma once

#include <optional>
#include <string>

namespace rivet {

/// A key by its place on the keyboard (its USB usage number), so that W, A, S and D stay together in any layout.
enum class Key {
  A = 4,
  D = 7,
  M = 16,
  O = 18,
  P = 19,
  R = 21,
  S = 22,
  T = 23,
  V = 25,
  W = 26,
  X = 27,
  Return = 40,
  Escape = 41, ///< The back key.
  Space = 44,
  F12 = 69,
  Right = 79,
  Left = 80,
  Down = 81,
  Up = 82,
  LeftShift = 225,
};

inline constexpr int kKeyCount = 512;

/// By names such as "Escape", "Left" and "Left Shift". Keys that `Key` does not list are found too.
std::optional<Key> keyNamed(const std::string& name);

} // namespace rivet
