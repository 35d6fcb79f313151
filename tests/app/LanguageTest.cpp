/*
 * Checks how the game settles on a language and how a new choice is kept. A stored code comes
 * first, then the device's language matched by its language part, then en-US. The second test
 * steps through the supported list and restarts to see that the choice was stored.
 */
#include "app/language/LocalizationManagerQRX.h"

#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

TEST(LanguageChoiceTest, TheStoredCodeBeatsTheDevicesWhichBeatsEnglish) {
  const struct {
    std::string device, stored, chosen;
  } cases[] = {{"de-DE", "", "de-DE"}, {"de-AT", "", "de-DE"}, {"fi-FI", "", "en-US"}, {"de-DE", "fr-FR", "fr-FR"}};
  for (const auto& [device, stored, chosen] : cases) {
    const TemporaryFolder folder;
    // A fresh folder and World for each case keep one case's stored code out of the next.
    const World run({.dataDir = folder.path(), .systemLanguage = device});
    if (!stored.empty())
      preferences().setText("currentlyLanguageCode", stored);
    EXPECT_EQ(LocalizationManagerQRX::instance().currentlyLanguageCode(), chosen);
    EXPECT_EQ(preferences().text("currentlyLanguageCode"), stored) << "a detected language is not stored";
  }
}

using LanguageTest = WorldTest;

TEST_F(LanguageTest, CyclingWrapsAndAnUnsupportedCodeIsIgnored) {
  auto& chooser = LocalizationManagerQRX::instance();
  chooser.SaveNextAvailableLanguage(supportedLanguages().back().code);
  chooser.SaveNextAvailableLanguage("xx-XX");
  EXPECT_EQ(chooser.currentlyLanguageCode(), supportedLanguages().back().code);
  // From the last supported language a step forward must come round to the first.
  chooser.SaveNextAvailableLanguage(true);
  restart();
  EXPECT_EQ(LocalizationManagerQRX::instance().currentlyLanguageCode(), supportedLanguages().front().code);
}

} // namespace
} // namespace rivet
