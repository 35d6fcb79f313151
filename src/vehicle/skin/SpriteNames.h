#pragma once

#include <string>
#include <string_view>

namespace rivet {
class SpriteRenderer;
}

/// A skin changes a part by rewriting the end of the name that its sprite shows, so every number in a name is one
/// digit. Bodies end in "level.stage", wheels in "type.blur", ram parts in slot, value and stage.
namespace rivet::skin {

constexpr int kNoDecal = -1;
constexpr int kDamageStages = 3;
/// A percentage of health that shows each stage.
constexpr float kHealthOfStage[kDamageStages]{100, 45, 10};

/// 0 from 60 % of health, 1 from 30 %, 2 below.
int damageStage(float percent);

/// `name` with as many of its last characters replaced as `tail` has.
std::string withTail(std::string_view name, std::string_view tail);
std::string withLastDigit(std::string_view name, int digit);
/// The name of an undamaged body, or of a wheel at rest.
std::string withLevel(std::string_view name, int level);

// These do nothing without a sprite.
void showLastDigit(SpriteRenderer* sprite, int digit);
void showLevel(SpriteRenderer* sprite, int level);
/// Switches the decal on. Armour levels share drawings in groups, and group 0 stands in for one that is not drawn.
void showGroupedDecal(SpriteRenderer* sprite, int decal, int armour);
/// Switches the decal on under `name`, unless `decal` is none of the four.
void showDecal(SpriteRenderer* sprite, int decal, std::string_view name);

std::string predatorDecalName(int decal, int armour, int stage);
std::string defenderDecalName(int decal, int armour, int stage);
std::string rhinoDecalName(int decal, int armour, int stage);

} // namespace rivet::skin
