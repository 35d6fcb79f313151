/*
 * Checks how the player's progress is saved, loaded, repaired and moved on. The progress is nine
 * records, each an XML document under its own preferences key, so most tests compare nine texts or
 * plant some of their own. A typical test changes records or keys, restarts the game and looks at
 * what comes back. restart() quits in the normal way, which saves; killAndRestart() does not, so
 * after it only what was stored earlier can return. The later tests cover the rules for opening,
 * naming and counting levels.
 */
#include "app/ProgressManager.h"

#include "app/LevelNames.h"
#include "app/Utilities.h"
#include "engine/core/Content.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

using testing::HasSubstr;

// The order matters: saveAndReadTexts returns the texts in it, and the tests pick them by number,
// so texts[4] is the settings document.
const std::vector<std::string> kKeys = {
    "ProgressManager+Game+p_game",           "ProgressManager+CarUpgrades[]+p_cars",
    "ProgressManager+Levels+p_levels",       "ProgressManager+Review+p_review",
    "ProgressManager+Settings+p_settings",   "ProgressManager+Notifications+p_notifications",
    "ProgressManager+Purchases+p_purchases", "ProgressManager+Facebook+p_facebook",
    "ProgressManager+Tutorial+p_tutorial"};
// References into the vector above, which therefore has to be defined first.
const std::string &kGame = kKeys[0], &kCars = kKeys[1], &kLevels = kKeys[2], &kSettings = kKeys[4];

class ProgressTest : public WorldTest {
protected:
  // Saves first, so the result shows the store as it is now and not as it was last written.
  static std::vector<std::string> saveAndReadTexts() {
    ProgressManager::SaveAll();
    std::vector<std::string> texts;
    texts.reserve(kKeys.size());
    for (const std::string& key : kKeys)
      texts.push_back(preferences().text(key));
    return texts;
  }

  // Touches one field in each of the nine records, so every document differs from its default. The
  // ampersand in the purchase also has to be escaped in the XML and come back as it was.
  static void changeEveryRecord() {
    progress().game().currency = 70;
    progress().cars()[5].engineActLev = 5;
    progress().levels().Pack(2).Level(3).isComplete = true;
    progress().review().atLeastOnePurchase = true;
    progress().settings().dailyChal[2].MT = ProgressManager::ForChalenges::MissionType::Cubki;
    progress().notifications().Add(1, "daily");
    progress().purchases().purchases.push_back("a&b");
    progress().facebook().p_fb_id = "someone";
    progress().tutorial().p_tutorRace = 1;
  }
};

// A missing file reads as an empty text, gives no documents and fails the count below, before
// back() is called on an empty list.
TEST_F(ProgressTest, AFreshStoreWritesTheNineDocumentsWhole) {
  // The documents of a store that has only been made, one after the other, each from its declaration on.
  const std::string all = readFile("tests/app/fresh_progress.xml").value_or("");
  std::vector<std::string> expected;
  for (std::size_t begin = all.find("<?xml"); begin != std::string::npos;) {
    const std::size_t next = all.find("<?xml", begin + 1);
    // The - 1 leaves out the line feed that parts a document from the next declaration. The last
    // document has no successor and is taken to the end of the file, which is why the file must
    // not end in a line feed.
    expected.push_back(all.substr(begin, next == std::string::npos ? std::string::npos : next - begin - 1));
    begin = next;
  }
  ASSERT_EQ(expected.size(), kKeys.size());
  EXPECT_THAT(expected.back(), testing::EndsWith("</Tutorial>")) << "no line feed after the root";
  EXPECT_EQ(saveAndReadTexts(), expected);
}

TEST_F(ProgressTest, TheKeysHoldTheFormThatEarlierInstallsWrote) {
  // The call is there to make the store load; the next line then shows that loading alone writes
  // no key.
  progress().levels().Pack(1);
  EXPECT_FALSE(preferences().has(kGame)) << "loading saves nothing";
  const std::vector<std::string> texts = saveAndReadTexts();
  EXPECT_THAT(texts[0],
              HasSubstr("\n  <LoginToGP>false</LoginToGP>\n  <EsterEndTime>2019-01-14T00:00:00</EsterEndTime>"));
  EXPECT_THAT(texts[0], HasSubstr("<lastAddedDate />"));
  EXPECT_THAT(texts[0], HasSubstr("<boughtCars>\n    <boolean>true</boolean>\n    <boolean>false</boolean>"));
  EXPECT_THAT(texts[1], testing::EndsWith("<int>-1</int>\n    </ramSkiner>\n  </CarUpgrades>\n</ArrayOfCarUpgrades>"));
  // Slot 0 of the table is written as nil, since packs are counted from 1; the entry after it is
  // the first real pack.
  EXPECT_THAT(texts[2], HasSubstr("<_pack>\n    <PackInfo xsi:nil=\"true\" />\n    <PackInfo>\n      <isOpen>true<"));
  EXPECT_THAT(texts[4], HasSubstr("<isTilt>false</isTilt>\n  <CollReclamForRuby>"));
  EXPECT_THAT(texts[4], HasSubstr("<weekChal>\n    <RT>Coin</RT>\n    <MT>Coins</MT>"));
  EXPECT_EQ(texts[5], R"(<?xml version="1.0" encoding="utf-8"?>
<Notifications xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <notifications>
    <Notification>
      <name />
      <id>0</id>
    </Notification>
  </notifications>
</Notifications>)");
}

// Plants forms that a fresh store does not write, and expects the next save to give back the very
// same texts.
TEST_F(ProgressTest, ASaveFromAnotherWriterComesBackLineForLine) {
  std::vector<std::string> texts = saveAndReadTexts();
  const auto replace = [](std::string& text, std::string_view was, std::string_view now) {
    // A missing text ends only this lambda, but it does so before replace() would be called with
    // npos and throw.
    ASSERT_NE(text.find(was), std::string::npos) << was;
    text.replace(text.find(was), was.size(), now);
  };
  replace(texts[0], "00:00:00</EsterEndTime>", "00:00:00.12345</EsterEndTime>");
  replace(texts[6], "<purchases />",
          "<purchases>\n    <string xsi:nil=\"true\" />\n    <string />\n    <string>level_2</string>\n  </purchases>");
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    preferences().setText(kKeys[i], texts[i]);
  preferences().flush();
  killAndRestart();

  const auto& purchases = progress().purchases().purchases;
  ASSERT_EQ(purchases.size(), 3u);
  // A nil entry comes back without a value and an empty one as an empty text. Merging the two
  // would change the document on the next save.
  EXPECT_FALSE(purchases[0]);
  EXPECT_EQ(purchases[1], "");
  // The five digits .12345 are a fraction of a second, so they mean 123,450 microseconds, not
  // 12,345.
  EXPECT_EQ(progress().game().EsterEndTime - std::chrono::local_days(std::chrono::year(2019) / 1 / 14),
            std::chrono::microseconds(123450));
  EXPECT_EQ(saveAndReadTexts(), texts);
  EXPECT_EQ(takeWarnings(), "");
}

// Takes the records in turn: eight must survive the restart with their changes, and the ninth must
// fall back to its defaults.
TEST_F(ProgressTest, ADamagedKeyLosesOnlyItsOwnRecordAndIsKept) {
  const std::vector<std::string> defaults = saveAndReadTexts();
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    progress().Reset();
    changeEveryRecord();
    std::vector<std::string> expected = saveAndReadTexts();
    // If the change did not show in the text, a record lost and a record kept would look alike.
    ASSERT_NE(expected[i], defaults[i]);
    // Twenty characters are enough to break the closing root tag of each document. The longest,
    // that of ArrayOfCarUpgrades, has 21 and keeps only its first.
    const std::string damaged = expected[i].substr(0, expected[i].size() - 20);
    preferences().setText(kKeys[i], damaged);
    preferences().flush();
    killAndRestart();

    expected[i] = defaults[i];
    EXPECT_EQ(saveAndReadTexts(), expected) << kKeys[i];
    // The unreadable text is kept under a second key, so the save that has just written the
    // defaults does not destroy it.
    EXPECT_EQ(preferences().text(kKeys[i] + "+damaged"), damaged);
    EXPECT_THAT(takeWarnings(), HasSubstr(kKeys[i]));
  }
}

// The texts are planted before the first call of progress(), so no restart is needed for them to
// be read.
TEST_F(ProgressTest, StoredValuesThatWouldIndexOutsideATableAreBroughtIntoRange) {
  // Fields also come out of order, unknown or missing, as other versions may write them.
  preferences().setText(kGame, "<Game><currency>12</currency><oldCounter><int>4</int></oldCounter>"
                               "<activeCar>9</activeCar>"
                               "<boughtCars><boolean>1</boolean><boolean>1</boolean></boughtCars></Game>");
  preferences().setText(kCars, "<ArrayOfCarUpgrades><CarUpgrades><armorActLev>60</armorActLev><activeWheel>-2"
                               "</activeWheel><activeDecal>4</activeDecal><ramSkiner><int>0</int><int>12</int>"
                               "<int>-7</int></ramSkiner>"
                               "</CarUpgrades><CarUpgrades xsi:nil='true'/></ArrayOfCarUpgrades>");
  preferences().setText(kLevels, "<Levels><active_pack>200</active_pack><active_level>0</active_level>"
                                 "<_pack><PackInfo/><PackInfo><_level/></PackInfo></_pack></Levels>");
  preferences().setText(kSettings, "<Settings><StartDailt>true</StartDailt><forDailyStart>7</forDailyStart>"
                                   "<dailyChal/></Settings>");

  EXPECT_EQ(progress().game().currency, 12);
  // The two stored flags are kept and the list is filled up with false to one entry per truck.
  EXPECT_THAT(progress().game().boughtCars, testing::ElementsAre(true, true, false, false, false, false));
  // Truck 9 does not exist, so the first one becomes active. Its armour level of 60 comes down to
  // 5, and the fourth skin entry, which was not stored, is -1.
  EXPECT_EQ(progress().Car(), (ProgressManager::CarUpgrades{.armorActLev = 5, .ramSkiner = {1, 1, -1, -1}}));
  EXPECT_EQ(progress().cars().size(), 6u);
  // Pack 200 becomes 6 and level 0 becomes 1. Location 6 follows the 36 numbered levels of
  // locations 1 to 4, so its first level is 37.
  EXPECT_EQ(activeLevelLabel(), "37");
  EXPECT_FALSE(progress().levels().Pack().Level().isOpen);
  // The stored level table of this pack was empty, so reaching level 13 shows that it was filled
  // up.
  EXPECT_FALSE(progress().levels().Pack(1).Level(13).isOpen);
  // A stored day of 7 ends at index 2, although the stored list of challenges was empty and had to
  // be filled first.
  EXPECT_EQ(&progress().settings().runningChallenge(), &progress().settings().dailyChal[2]);
}

// Coins stop at 1,000,000,000 and fuel at 16,777,216, which is 2 to the power of 24, the point up
// to which a float holds every whole number. A stored 16777217 is therefore kept as coins but
// loses one as fuel.
TEST_F(ProgressTest, StoredCoinsAndFuelAreNeverBelowZeroNorPastWhatTheyAreCountedIn) {
  struct Case {
    const char* stored;
    int coins;
    int fuel;
  };
  for (const auto& [stored, coins, fuel] : {Case{"-500", 0, 0},
                                            {"0", 0, 0},
                                            {"36500", 36500, 36500},
                                            {"16777217", 16'777'217, 16'777'216},
                                            {"2147480000", 1'000'000'000, 16'777'216},
                                            {"2147483647", 1'000'000'000, 16'777'216}}) {
    preferences().setText(kGame, fmt::format("<Game><currency>{0}</currency><energy>{0}</energy></Game>", stored));
    preferences().flush();
    killAndRestart();
    EXPECT_EQ(progress().game().currency, coins) << stored;
    EXPECT_EQ(progress().game().energy, fuel) << stored;
  }
}

// Nothing here calls SaveAll, so UpdateSettings has to store the upgrades itself. The engine level
// of 6 must also pass the range check on loading unchanged.
TEST_F(ProgressTest, WhatTheTrucksComeWithSurvivesARestart) {
  CarsDefaultUpgrades::instance().UpdateSettings();
  const std::vector<ProgressManager::CarUpgrades> saved = progress().cars();
  ASSERT_EQ(saved[kDragonTruck].engineActLev, 6);
  killAndRestart();
  EXPECT_EQ(progress().cars(), saved);
}

TEST_F(ProgressTest, QuittingAndLosingTheFocusSave) {
  progress().game().currency = 1;
  restart();
  EXPECT_EQ(progress().game().currency, 1);
  progress().game().currency = 2;
  // Losing the focus has to save at once, as the kill that follows gives no other chance.
  world().focusChanged(false);
  killAndRestart();
  EXPECT_EQ(progress().game().currency, 2);
}

// The reset also removes keys outside the nine, such as Rated. A save that skipped records equal
// to their defaults would leave keys empty afterwards, so all nine texts are compared.
TEST_F(ProgressTest, AResetForgetsEveryKeyAndTheNextSaveWritesAllNine) {
  const std::vector<std::string> defaults = saveAndReadTexts();
  progress().game().currency = 9;
  preferences().setInteger("Rated", 1);
  progress().Reset();
  EXPECT_EQ(saveAndReadTexts(), defaults);
  EXPECT_FALSE(preferences().has("Rated"));
}

// Asking for the value moves it from the older key into the record. The kill shows that the move
// is stored without a separate save, and reading p_tutorRace directly shows that the value is now
// in the record.
TEST_F(ProgressTest, OlderKeysMoveInOnce) {
  preferences().setInteger("tutorRace", 1);
  preferences().setText("fb_id", "someone");
  EXPECT_EQ(progress().facebook().fb_id(), "someone");
  EXPECT_EQ(progress().tutorial().tutorRace(), 1);
  killAndRestart();
  EXPECT_FALSE(preferences().has("tutorRace") || preferences().has("fb_id"));
  EXPECT_EQ(progress().tutorial().p_tutorRace, 1);
  EXPECT_EQ(progress().facebook().fb_id(), "someone");
}

TEST_F(ProgressTest, AWinOpensWhatFollowsAndMovesOn) {
  // Level 9 opens the first bonus level, 10, and the first level of the next location, which after
  // 4 is 6 and not 5. What becomes current is a separate matter: after 1-9 it is 2-1, but after
  // 4-9 it is 4-10.
  const struct {
    int location, level;
    std::string opened, next;
  } cases[] = {{1, 3, "1-4 ", "1-4"},   {1, 9, "1-10 2-1 ", "2-1"}, {4, 9, "4-10 6-1 ", "4-10"},
               {5, 9, "5-10 ", "5-10"}, {6, 9, "6-10 ", "6-10"},    {2, 12, "2-13 ", "2-12"},
               {2, 13, "", "2-13"}};
  for (const auto& [location, level, opened, next] : cases) {
    progress().Reset();
    ProgressManager::Levels& levels = progress().levels();
    levels.active_pack = location;
    levels.active_level = level;
    progress().SetNextLevelAsCurrent();
    // An unfinished level must not be left behind; this also clears the warning before the real
    // move.
    EXPECT_THAT(takeWarnings(), HasSubstr("not complete"));

    levels.Pack().Level().isComplete = true;
    progress().OpenNextLevel();
    progress().SetNextLevelAsCurrent();
    // Lists every open level, not just the new ones. A reset leaves none marked open, so the text
    // shows exactly what the win opened.
    std::string open;
    for (int p = 1; p <= kLocationCount; ++p)
      for (int v = 1; v <= kLevelsPerLocation; ++v)
        open += levels.Pack(p).Level(v).isOpen ? fmt::format("{}-{} ", p, v) : "";
    EXPECT_EQ(open, opened);
    EXPECT_EQ(fmt::format("{}-{}", levels.active_pack, levels.active_level), next);
  }
}

TEST_F(ProgressTest, LevelsAreNamedAndCounted) {
  // Each location has nine numbered levels, so 2-4 is 9 + 4 = 13. Location 6 comes before 5 in the
  // count: 6-9 is 45 and 5-1 is 46.
  EXPECT_EQ(levelLabel(2, 4) + levelLabel(5, 1) + levelLabel(6, 9), "134645");
  // Levels from 10 on are counted from 1 behind a letter, so 2-12 is B3. The letters follow the
  // same order, with E for location 6 and F for 5.
  EXPECT_EQ(levelLabel(2, 12) + levelLabel(5, 10) + levelLabel(6, 13), "B3F1E4");

  progress().OpenLevelsLoc(1);
  progress().levels().Pack(2).isOpen = true;
  EXPECT_EQ(Utilities::LastAvailableLevelGlobalString(), "18");
  for (int level = 1; level <= 4; ++level)
    progress().levels().Pack(2).Level(level).isOpen = true;
  EXPECT_EQ(Utilities::LastAvailableLevelGlobalString(), "13");
  int location = 0, level = 0;
  progress().levels().SetActiveLastAvailable(location, level);
  EXPECT_EQ(std::pair(location, level), std::pair(2, 4));
}

TEST_F(ProgressTest, EachDayOfPlayIsNotedOnce) {
  progress().levels().retention = {{"not a date"}};
  // The hours add up: the calls come at 0, 2 and 74 hours. The second falls on the first day and
  // adds nothing, and the unreadable entry is gone from the list.
  for (const int hours : {0, 2, 72}) {
    wallTime += std::chrono::hours(hours);
    progress().levels().SendRetention();
  }
  EXPECT_EQ(progress().levels().retention, (std::vector<ProgressManager::Retention>{{"2026.03.02"}, {"2026.03.05"}}));
}

} // namespace
} // namespace rivet
