/*
 * Collects registration functions while the program's static objects are built, and runs them at
 * the first query. The register functions only add to the catalogue, while the queries go through
 * completeCatalogue, which first empties the pending list. An exception from a registration is
 * kept as a fault for the caller to ask about.
 */
#include "engine/core/Catalogue.h"

#include "engine/core/Log.h"

#include <map>

namespace rivet {
namespace {

using Builders = std::map<std::string, Builder, std::less<>>;

struct Catalogue {
  std::vector<void (*)()> pending;
  Builders scenes;
  Builders templates;
  std::vector<ContentCheck> checks;
  std::vector<std::string> faults;
};

// Built on first use, because Registration objects in other source files may be constructed before
// this file's own statics.
Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}

const Catalogue& completeCatalogue() {
  // The list is emptied before the functions run, so one that queries the catalogue itself does
  // not start them all again. It sees just what has been registered so far.
  for (auto registerAll : std::exchange(catalogue().pending, {})) {
    try {
      registerAll();
    } catch (const std::exception& error) {
      // What the function registered before it threw stays, and the remaining functions still run.
      catalogue().faults.emplace_back(error.what());
    }
  }
  return catalogue();
}

// The first registration of a name wins. The message takes the name from the entry, as the
// argument has been moved from.
void insert(Builders& builders, std::string name, Builder builder) {
  if (const auto [entry, added] = builders.emplace(std::move(name), std::move(builder)); !added)
    logError("\"{}\" is registered twice", entry->first);
}

const Builder* find(const Builders& builders, std::string_view name) {
  const auto entry = builders.find(name);
  return entry == builders.end() ? nullptr : &entry->second;
}

// In alphabetical order, since the map is sorted by name.
std::vector<std::string> namesOf(const Builders& builders) {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders)
    names.push_back(name);
  return names;
}

} // namespace

Registration::Registration(void (*registerAll)()) { catalogue().pending.push_back(registerAll); }

void registerScene(std::string name, Builder builder) {
  insert(catalogue().scenes, std::move(name), std::move(builder));
}

void registerTemplate(std::string name, Builder builder) {
  insert(catalogue().templates, std::move(name), std::move(builder));
}

void registerContentCheck(std::string name, Action run, bool atStart) {
  catalogue().checks.push_back({std::move(name), std::move(run), atStart});
}

const Builder* findScene(std::string_view name) { return find(completeCatalogue().scenes, name); }
const Builder* findTemplate(std::string_view name) { return find(completeCatalogue().templates, name); }
std::string readTemplate(const DataNode& node) {
  std::string name = node.as<std::string>();
  if (!findTemplate(name))
    node.failHere(fmt::format("no template '{}'", name));
  return name;
}

std::vector<std::string> sceneNames() { return namesOf(completeCatalogue().scenes); }
std::vector<std::string> templateNames() { return namesOf(completeCatalogue().templates); }
const std::vector<ContentCheck>& contentChecks() { return completeCatalogue().checks; }
const std::vector<std::string>& registrationFaults() { return completeCatalogue().faults; }

void requireCompleteCatalogue() {
  if (const auto& faults = registrationFaults(); !faults.empty())
    throw ContentError(faults.front());
}

} // namespace rivet
