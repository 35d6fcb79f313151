#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Object.h"

namespace rivet {

/// Each folder registers its own scenes, templates and content checks with one of these at file scope:
///
///     const Registration registration([] { registerScene("Splash", buildSplash); });
///
/// The function runs once a process, when the catalogue is first asked for anything, so it may read content.
struct Registration {
  explicit Registration(void (*registerAll)());
};

/// The builder gets the scene itself; the children that it adds are the scene's top objects.
void registerScene(std::string name, Builder builder);
void registerTemplate(std::string name, Builder builder);

/// Null for an unknown name.
const Builder* findScene(std::string_view name);
const Builder* findTemplate(std::string_view name);

/// The template that a content file names there; an unknown one throws with its file and line.
std::string readTemplate(const DataNode& node);

std::vector<std::string> sceneNames();
std::vector<std::string> templateNames();

/// Loads some content with its real loader, in a world of its own, and logs an error for each problem found.
struct ContentCheck {
  std::string name;
  Action run;
  /// Quick enough to run at the game's start, which refuses what it throws.
  bool atStart = false;
};

void registerContentCheck(std::string name, Action run, bool atStart = false);
const std::vector<ContentCheck>& contentChecks();

/// What stopped a registration, such as a truck file that cannot be read. What it would have registered is
/// missing, so the game refuses to start and every test and check fails.
const std::vector<std::string>& registrationFaults();
/// Throws ContentError with the first of them.
void requireCompleteCatalogue();

} // namespace rivet
