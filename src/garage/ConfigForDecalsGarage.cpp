/*
 * Reads four icon names per truck for decals and for tuning, and registers a content check that
 * looks each name up as a sprite.
 */
#include "garage/ConfigForDecalsGarage.h"

#include "app/Tables.h"
#include "app/config/SettingsAsset.h"
#include "engine/core/Catalogue.h"
#include "engine/render/Sprite.h"

namespace rivet {
namespace {

std::vector<ConfigForDecalsGarage::Items> readItems(const DataNode& list) {
  // The position in the list is the truck's number, so a missing entry would shift the icons of
  // those after it.
  if (list.items().size() != kTruckCount)
    list.fail("needs an entry for each truck");
  std::vector<ConfigForDecalsGarage::Items> trucks;
  for (const DataNode& entry : list.items()) {
    entry.allowOnly({"Ico1", "Ico2", "Ico3", "Ico4"});
    // A key left out gives an empty name, which for a decal hides its slot in the garage.
    const auto icon = [&entry](std::string_view key) { return entry.get<std::string>(key, {}); };
    trucks.push_back({icon("Ico1"), icon("Ico2"), icon("Ico3"), icon("Ico4")});
  }
  return trucks;
}

void checkIcons() {
  const auto& config = ConfigForDecalsGarage::instance();
  for (const auto* list : {&config.Decals, &config.Tuning})
    for (const auto& items : *list)
      for (const std::string& icon : items.icons())
        spriteNamed(icon);
}

const Registration registration([] { registerContentCheck("garage icons", checkIcons); });

} // namespace

ConfigForDecalsGarage& ConfigForDecalsGarage::instance() { return settingsAsset<ConfigForDecalsGarage>(); }

void ConfigForDecalsGarage::read(const DataNode& file) {
  Decals = readItems(file["Decals"]);
  Tuning = readItems(file["Tuning"]);
}

} // namespace rivet
