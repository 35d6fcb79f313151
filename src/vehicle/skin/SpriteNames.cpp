#include "vehicle/skin/SpriteNames.h"

#include "app/Tables.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace rivet::skin {
namespace {

constexpr float kDentedBelow = 60;
constexpr float kWreckedBelow = 30;
/// DEFENDER comes with this much armour, and its decals are counted from there.
constexpr int kDefenderFirstArmour = 4;

std::string decalName(std::string_view truck, int decal, std::string_view tear, int stage) {
  return fmt::format("car{}_decal{}_tear{}_dmg{}", truck, decal + 1, tear, stage);
}

std::string rhinoTear(int decal, int armour) {
  if (decal == 0 && armour >= 2 && armour <= 4)
    return "3-5";
  if (decal == 3 && armour >= 2 && armour <= 5)
    return armour <= 3 ? "3-4" : "5-6";
  return std::to_string(armour + 1);
}

} // namespace

int damageStage(float percent) { return percent < kWreckedBelow ? 2 : percent < kDentedBelow ? 1 : 0; }

std::string withTail(std::string_view name, std::string_view tail) {
  name.remove_suffix(std::min(name.size(), tail.size()));
  return fmt::format("{}{}", name, tail);
}

std::string withLastDigit(std::string_view name, int digit) { return withTail(name, std::to_string(digit)); }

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
  const auto nameInGroup = [&](int group) {
    return withTail(sprite->spriteName(), fmt::format("{}.{}.0", group, std::clamp(decal, 0, kDecalCount - 1)));
  };
  const std::string name = nameInGroup(armour >= 5 ? 2 : std::clamp(armour, 0, 1));
  sprite->setSprite(findSprite(name) ? name : nameInGroup(0));
  sprite->setEnabled(true);
}

void showDecal(SpriteRenderer* sprite, int decal, std::string_view name) {
  if (!sprite || decal < 0 || decal >= kDecalCount)
    return;
  sprite->setSprite(name);
  sprite->setEnabled(true);
}

std::string predatorDecalName(int decal, int armour, int stage) {
  const int sharedFrom = decal == 0 || decal == 3 ? 3 : 2;
  const std::string tear = armour >= sharedFrom ? fmt::format("{}-7", sharedFrom) : std::to_string(armour + 1);
  return decalName("Pred", decal, tear, stage);
}

std::string defenderDecalName(int decal, int armour, int stage) {
  // A new save can be shown before its DEFENDER has been raised to its first armour.
  return decalName("Def", decal, std::to_string(std::max(armour - kDefenderFirstArmour, 0) + 1), stage);
}

std::string rhinoDecalName(int decal, int armour, int stage) {
  return decalName("Rhino", decal, rhinoTear(decal, armour), stage);
}

} // namespace rivet::skin
