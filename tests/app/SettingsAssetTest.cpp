/*
 * Checks that settings files are read strictly. EditedContent makes one small change to a file,
 * and the reader must then refuse it, naming the place, the wrong word and, for a key, the nearest
 * real one. The last test reads the files unchanged.
 */
#include "app/config/SettingsAsset.h"
#include "app/config/PriceConfig.h"
#include "rewards/RateUs.h"
#include "support/EditedContent.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using SettingsAssetTest = WorldTest;

TEST_F(SettingsAssetTest, AMisspeltSettingIsRefusedWithItsFileLineAndTheSettingMeant) {
  const EditedContent fuel("config/PriceConfigSettings.toml", "eachStart", "eachStrat");
  PriceConfig prices;
  EXPECT_THAT([&] { readSettings(prices, fuel.file); },
              contentErrorAt(fuel.where, "eachStrat: no such setting; did you mean eachStart?"));

  const EditedContent prompt("config/RateUsSettings.toml", "later =", "latter =");
  RateUsSettings rating;
  EXPECT_THAT([&] { readSettings(rating, prompt.file); },
              contentErrorAt(prompt.where, "latter: no such setting; did you mean later?"));

  // Here the key is right and its value is wrong: the text it names does not exist.
  const EditedContent text("config/RateUsSettings.toml", "\"RateLater\"", "\"RateLatter\"");
  EXPECT_THAT([&] { readSettings(rating, text.file); }, contentErrorAt(text.where, "no text 'RateLatter'"));
}

TEST_F(SettingsAssetTest, EverySettingsFileAsBuiltIsRead) {
  for (const ContentCheck& check : contentChecks()) {
    // contentChecks() also lists checks of other kinds, so the prefix picks out those for
    // settings.
    if (check.name.starts_with("settings ")) {
      EXPECT_NO_THROW(check.run()) << check.name;
    }
  }
}

} // namespace
} // namespace rivet
