#include "app/config/Config.h"
#include "app/config/ConfigSettings.h"
#include "app/config/PriceConfig.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/SplitText.h"

namespace rivet {
namespace {

using SerializableClasses::LevelData;

/// An opponent is written as its letter, a dash and its strength: "B-3".
void checkOpponents(const std::string& enemies, int location, const std::string& where) {
  for (const std::string_view token : splitText(enemies, ',')) {
    if (token.size() != 3 || token[2] < '1' || token[2] > '9' ||
        !findTemplate(fmt::format("Car_Enemy_{}_{}", location, token[0])))
      logError("{}: there is no opponent \"{}\"", where, token);
  }
}

void checkLevels() {
  const auto data = Config::LoadRelease<SerializableClasses::GameData>("LevelData");
  for (int location = 1; location <= kLocationCount; ++location)
    for (int number = 1; number <= kLevelsPerLocation; ++number) {
      const LevelData& level = data.level(location, number);
      const std::string where = fmt::format("config/LevelData.xml: location {}, level {}", location, number);
      if (level.target <= 0 || level.reward <= 0)
        logError("{}: the mission needs a target and a reward", where);
      checkOpponents(level.enemies, location, where);
    }
}

void checkSettings() {
  ConfigSettings::instance();
  const PriceConfig::Energy& fuel = PriceConfig::instance().energy;
  if (fuel.restoreTime <= 0 || fuel.maxValue < fuel.eachStart)
    logError("config/PriceConfigSettings.toml: fuel must refill, and a full tank must pay for a race");
}

const Registration registration([] {
  registerContentCheck("level table", checkLevels);
  registerContentCheck("settings", checkSettings);
});

} // namespace
} // namespace rivet
