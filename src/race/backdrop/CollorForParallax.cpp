/*
 * Loads the sky colours of each location and picks the pair that suits the kind of race.
 */
#include "race/backdrop/CollorForParallax.h"

#include "app/Tables.h"
#include "app/config/SettingsAsset.h"

namespace rivet {

// The challenge is tested first, so a challenge on the boss level still gets the challenge sky.
// Levels past the boss get the arena's, earlier ones the story's.
CollorForParallax::Sky CollorForParallax::Currency::forRace(int level, bool challenge) const {
  if (challenge)
    return {ColorChal1Top, ColorChal2Botom};
  if (level == kBossLevel)
    return {ColorBoss1Top, ColorBoss2Botom};
  return level > kBossLevel ? Sky{ColorArena1Top, ColorArena2Botom} : story();
}

const CollorForParallax& CollorForParallax::instance() { return settingsAsset<CollorForParallax>(); }

void CollorForParallax::read(const DataNode& file) {
  for (const DataNode& entry : file.items("Location")) {
    const auto color = [&entry](std::string_view key) { return entry.get<Color>(key); };
    // Filled by position: the order of the keys must match the order of the fields in Currency.
    Location.push_back({color("ColorLvl1Top"), color("ColorLvl2Botom"), color("ColorChal1Top"),
                        color("ColorChal2Botom"), color("ColorBoss1Top"), color("ColorBoss2Botom"),
                        color("ColorArena1Top"), color("ColorArena2Botom")});
  }
}

} // namespace rivet
