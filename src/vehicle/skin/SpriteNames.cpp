/*
 * Builds sprite names from levels, damage stages and decal numbers, and puts them on renderers.
 * The general helpers keep the stem of the name on show and swap its tail, while the
 * truck-specific functions build a whole name from a fixed stem through decalName. Decals and
 * armour count from 0 in the code but from 1 in the names that decalName spells without a shared
 * row.
 */
#include "vehicle/skin/SpriteNames.h"

#include "app/Tables.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <span>

namespace rivet::skin {
namespace {

constexpr float kDentedBelow = 60;
constexpr float kWreckedBelow = 30;
/// DEFENDER comes with this much armour, and its decals are counted from there.
constexpr int kDefenderFirstArmour = 4;

/// Armour levels that share one drawing of a decal.
struct SharedTear {
  // Both armour ends are included. The match uses these numbers alone; the figures inside the text
  // are just spelled into the name.
  int decal, firstArmour, lastArmour;
  std::string_view text;
};

constexpr int kAnyArmour = std::numeric_limits<int>::max();
constexpr SharedTear kPredatorTears[]{{0, 3, kAnyArmour, "_tear3-7_dmg"},
                                      {1, 2, kAnyArmour, "_tear2-7_dmg"},
                                      {2, 2, kAnyArmour, "_tear2-7_dmg"},
                                      {3, 3, kAnyArmour, "_tear3-7_dmg"}};
constexpr SharedTear kRhinoTears[]{{0, 2, 4, "_tear3-5_dmg"}, {3, 2, 3, "_tear3-4_dmg"}, {3, 4, 5, "_tear5-6_dmg"}};

// The first fitting row wins: rhino decal 3 with armour 4 at stage 1 gives
// carRhino_decal4_tear5-6_dmg1. Decal 1 has no row there, so armour 0 at stage 0 gives
// carRhino_decal2_tear1_dmg0.
std::string decalName(std::string_view stem, std::span<const SharedTear> shared, int decal, int armour, int stage) {
  for (const SharedTear& tear : shared)
    if (tear.decal == decal && armour >= tear.firstArmour && armour <= tear.lastArmour)
      return fmt::format("{}{}{}{}", stem, decal + 1, tear.text, stage);
  return fmt::format("{}{}_tear{}_dmg{}", stem, decal + 1, armour + 1, stage);
}

} // namespace

int damageStage(float percent) { return percent < kWreckedBelow ? 2 : percent < kDentedBelow ? 1 : 0; }

std::string withTail(std::string_view name, std::string_view tail) {
  // A view must not lose more characters than it has, so a name shorter than the tail is replaced
  // whole.
  name.remove_suffix(std::min(name.size(), tail.size()));
  return fmt::format("{}{}", name, tail);
}

std::string withLastDigit(std::string_view name, int digit) { return withTail(name, std::to_string(digit)); }

// Level 4 gives "4.0", so three characters are replaced and the stage or blur goes back to 0.
std::string withLevel(std::string_view name, int level) { return withTail(name, fmt::format("{}.0", level)); }

void showLastDigit(SpriteRenderer* sprite, int digit) {
  if (sprite)
    sprite->setSprite(withLastDigit(sprite->spriteName(), digit));
}

void showLevel(SpriteRenderer* sprite, int level) {
  if (sprite)
    sprite->setSprite(withLevel(sprite->spriteName(), level));
}

void showGroupedDecal(SpriteRenderer* sprite, int decal, int armour) {
  if (!sprite)
    return;
  // The clamp turns kNoDecal into decal 0, whereas showDecal ignores it.
  const auto nameInGroup = [&](int group) {
    return withTail(sprite->spriteName(), fmt::format("{}.{}.0", group, std::clamp(decal, 0, kDecalCount - 1)));
  };
  // Armour up to 0 is group 0, 1 to 4 is group 1 and 5 upwards is group 2; armour 3 with decal 2
  // ends the name in "1.2.0".
  const std::string name = nameInGroup(armour >= 5 ? 2 : std::clamp(armour, 0, 1));
  sprite->setSprite(findSprite(name) ? name : nameInGroup(0));
  sprite->setEnabled(true);
}

void showDecal(SpriteRenderer* sprite, int decal, std::string_view name) {
  // An unknown decal leaves the renderer untouched; it is not switched off here.
  if (!sprite || decal < 0 || decal >= kDecalCount)
    return;
  sprite->setSprite(name);
  sprite->setEnabled(true);
}

std::string predatorDecalName(int decal, int armour, int stage) {
  return decalName("carPred_decal", kPredatorTears, decal, armour, stage);
}

// Armour 6 counts as 2, so decal 0 at stage 0 gives carDef_decal1_tear3_dmg0.
std::string defenderDecalName(int decal, int armour, int stage) {
  // A new save can be shown before its DEFENDER has been raised to its first armour.
  return decalName("carDef_decal", {}, decal, std::max(armour - kDefenderFirstArmour, 0), stage);
}

std::string rhinoDecalName(int decal, int armour, int stage) {
  return decalName("carRhino_decal", kRhinoTears, decal, armour, stage);
}

} // namespace rivet::skin
