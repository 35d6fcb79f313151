#pragma once

#include "engine/ui/Kit.h"
#include "rewards/settings/SettingsRules.h"

namespace rivet {

// The parts that both settings screens show. Each fills a pane of about 1090 x 390.

/// A card with an icon and a name on the left, and room for controls on the right.
Object& addOptionRow(Object& list, std::string name, const ui::Words& title, std::string icon, float width);

/// The picture and the name of a control scheme, on a card of `kSchemeCard`.
void addSchemePicture(Object& card, options::Controls scheme);
inline constexpr Vec2 kSchemeCard{256, 330};

Object& addFlagGrid(Object& pane);
/// The flag and the language's own name, on a card of `kFlagCard`. Returns the flag.
ui::Image& addFlagPicture(Object& card, const options::Flag& flag);
inline constexpr Vec2 kFlagCard{170, 118};

/// Returns the studio's emblem.
Object& addCredits(Object& pane);

} // namespace rivet
