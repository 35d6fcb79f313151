#pragma once

#include "engine/ui/Inspection.h"
#include "playtest/Script.h"

// What a player sees. A target is an object's name, the end of its path, or a visible text in quotes.

namespace rivet::playtest {

/// From front to back.
std::vector<ui::VisibleWidget> findVisible(const Word& target);

/// Where to press the first match that would take the press.
std::optional<Vec2> findPressPoint(const Word& target);

/// Throws Failure when it is hidden or something else would take the press.
void tapTarget(Session& session, const Word& target);

/// The texts shown on the target or below it.
std::vector<std::string> textsOf(const Word& target);

/// The controls that would take a press at their centre.
std::vector<ui::VisibleWidget> pressableControls();

/// The visible controls and texts with their names and rectangles, a line each.
std::string describeScreen();

std::string gameStateName();

} // namespace rivet::playtest
