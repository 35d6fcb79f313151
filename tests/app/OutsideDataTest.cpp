/*
 * Feeds damaged copies of good inputs to the code that parses stored records, cloud copies, ghost
 * tapes, cached settings, server replies, folder listings and reminders. Mutator makes the changes
 * and damageAndRead drives them: it picks an original, damages it, times the reader it was given
 * and remembers the slowest input for the failure message. Each test supplies the originals and a
 * lambda that stores or parses the damaged text and then uses the result. Warnings are dropped
 * after each round, while errors must still be empty at the end.
 */
#include "app/ProgressManager.h"
#include "app/Tables.h"
#include "app/config/Config.h"
#include "app/config/ConfigSettings.h"
#include "app/config/FTPListDetail.h"
#include "engine/core/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/net/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XML.h"
#include "platform/desktop/PendingReminder.h"
#include "services/cloud/CloudProgress.h"
#include "services/offerwall/Offerwalls.h"
#include "support/WorldTest.h"
#include "vehicle/rules/GhostTape.h"

#include <chrono>
#include <functional>

// Whatever the game reads from outside, damaged at random: each reader must answer, and neither crash nor hang.
namespace rivet {
namespace {

using namespace std::chrono;

// Shared among the originals of a test: nine stored records get about 1,111 rounds each.
constexpr int kMutations = 10'000;
/// Far more than any sound reader needs for one input, even under the sanitizers; a hang would take far longer.
constexpr auto kSlowest = seconds(2);

/// Small changes of the kinds that a torn write, a flipped bit, a bad editor or a hostile server make.
class Mutator {
public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  // Works on its own copy, so the originals stay whole for later rounds. The upper bound of
  // integer() is exclusive, as the table lookups below need, so a call makes one to five changes.
  std::string operator()(std::string text) {
    for (int count = random_.integer(1, 6); count > 0; --count)
      mutateOnce(text);
    return text;
  }

private:
  static constexpr std::string_view kBytes = "<>/\"'&;|, -.0123456789{}[]:=\n\t\\e#x";
  // Values at the edge of what parsers accept: 2147483648 is one past the largest 32-bit int,
  // 1e309 is beyond a double, and hexadecimal 110000 is one past the last Unicode code point.
  // Others open markup or a JSON object and never close it.
  static constexpr std::string_view kTokens[] = {
      "-1",       "0",          "2147483648", "-2147483649", "99999999999999999999",
      "1e309",    "nan",        "inf",        "-0.0",        "&amp;",
      "&#0;",     "&#x110000;", "&unknown;",  "<!--",        "<![CDATA[",
      "]]>",      "<?xml ",     "xsi:nil",    "\xc3",        "\xef\xbb\xbf",
      "\xff\xfe", "|",          "||||",       "true",        "null",
      "\"\\u",    "\\ud800",    "</",         "/>",          "=\"\"",
      "{\"a\":",  "[]"};

  // May return text.size() itself, the place after the last byte. Inserting, erasing and resizing
  // allow that place, but a case that changes a byte has to rule it out first.
  int anyPlace(const std::string& text) { return random_.integer(0, int(text.size()) + 1); }
  // A text of 4 bytes gives 1 to 5, and a long one 1 to 201. A length past the end does no harm,
  // as erase and substr stop at the last byte.
  int anyLength(const std::string& text) { return random_.integer(1, std::min(int(text.size()), 200) + 2); }

  void mutateOnce(std::string& text) {
    const auto at = std::size_t(anyPlace(text));
    switch (random_.integer(0, 8)) {
    case 0: // a flipped bit
      if (at < text.size())
        text[at] = char(text[at] ^ (1 << random_.integer(0, 8)));
      break;
    case 1:
      if (at < text.size())
        text[at] = kBytes[std::size_t(random_.integer(0, int(kBytes.size())))];
      break;
    case 2: // a piece lost
      text.erase(at, std::size_t(anyLength(text)));
      break;
    case 3: // a piece twice, somewhere else
      if (at < text.size()) {
        // Copied out before the insert, which shifts the bytes and may land inside the piece.
        const std::string piece = text.substr(at, std::size_t(anyLength(text)));
        text.insert(std::size_t(anyPlace(text)), piece);
      }
      break;
    case 4:
      text.insert(at, kTokens[std::size_t(random_.integer(0, int(std::size(kTokens))))]);
      break;
    case 5: // cut short
      // The place is never past the end, so this can only shorten the text, down to nothing if it
      // is 0.
      text.resize(at);
      break;
    case 6: { // deep nesting
      // Brackets nest JSON and tags nest XML. Up to 2,999 openers go in with no closers, which
      // tests how a parser that calls itself for each level copes with depth.
      const char* opener = random_.chance(0.5f) ? "[" : "<a>";
      std::string deep;
      for (int depth = random_.integer(1, 3000); depth > 0; --depth)
        deep += opener;
      text.insert(at, deep);
      break;
    }
    // Takes the one remaining draw, 7. Put in front of 12, the digits make 999999912 and the sign
    // makes -12.
    default: // a number made huge or negative
      text.insert(at, random_.chance(0.5f) ? "-" : "9999999");
    }
  }

  Random random_;
};

class OutsideDataTest : public WorldTest {
protected:
  /// Feeds `read` mutations of the originals, one after the other.
  void damageAndRead(const std::vector<std::string>& originals, const std::function<void(const std::string&)>& read) {
    // The fixed seed gives each test the same series of changes in every run, so a failure can be
    // repeated.
    Mutator mutate(15);
    steady_clock::duration slowest{};
    std::string slowestInput;
    std::string last;
    // Round 3 damages the text of round 2 once more and round 7 that of round 6, while the rounds
    // between start from an original. Damage thus adds up over two passes at most, and the texts
    // cannot grow without end.
    for (int round = 0; round < kMutations; ++round) {
      const std::string& original = originals[std::size_t(round) % originals.size()];
      // Now and then the damage goes on from the last one, for inputs that are further gone.
      std::string input = mutate(round % 4 == 3 && !last.empty() ? last : original);
      const auto start = steady_clock::now();
      read(input);
      if (const auto took = steady_clock::now() - start; took > slowest) {
        slowest = took;
        slowestInput = input;
      }
      // Damaged input may well cause warnings, so they are taken and dropped here; errors are left
      // to pile up for the check after the loop.
      takeWarnings();
      last = std::move(input);
      // An ASSERT inside `read` leaves only the lambda, so the loop has to notice the failure
      // itself or it would run on through the remaining rounds.
      if (testing::Test::HasFatalFailure())
        return;
    }
    EXPECT_LT(slowest, kSlowest) << "the slowest input, " << slowestInput.size()
                                 << " bytes, began: " << slowestInput.substr(0, 200);
    EXPECT_EQ(takeErrors(), "");
  }

  /// A save of some weeks of play.
  static void playForAWhile() {
    ProgressManager& store = progress();
    store.game().currency = 12'345;
    store.game().activeCar = 2;
    store.cars()[2].engineActLev = 3;
    for (int level = 1; level <= 9; ++level)
      store.levels().Pack(2).Level(level).isComplete = true;
    store.levels().active_pack = 2;
    store.levels().active_level = 9;
    store.notifications().Add(3, "daily");
    store.purchases().purchases.push_back("truck_3");
    store.settings().dailyChal[1].MT = ProgressManager::ForChalenges::MissionType::Flips;
    store.tutorial().p_tutorRace = 1;
    // Without this the values would stay in memory, and StoredRecords would not find them in the
    // preferences.
    ProgressManager::SaveAll();
  }
};

const std::vector<std::string> kRecordKeys = {
    "ProgressManager+Game+p_game",           "ProgressManager+CarUpgrades[]+p_cars",
    "ProgressManager+Levels+p_levels",       "ProgressManager+Review+p_review",
    "ProgressManager+Settings+p_settings",   "ProgressManager+Notifications+p_notifications",
    "ProgressManager+Purchases+p_purchases", "ProgressManager+Facebook+p_facebook",
    "ProgressManager+Tutorial+p_tutorial"};

/// What the game does with a store as soon as it has one.
void useStore(ProgressManager& store) {
  // Calls without an argument go by the active car, pack and level, which a damaged record may
  // have put outside the tables.
  store.Car();
  store.levels().Pack().Level();
  store.levels().GetLastAvailablePack();
  store.levels().GetLastAvailableLevelInPack(store.levels().active_pack);
}

TEST_F(OutsideDataTest, StoredRecords) {
  playForAWhile();
  std::vector<std::string> saved;
  saved.reserve(kRecordKeys.size());
  for (const std::string& key : kRecordKeys)
    saved.push_back(preferences().text(key));
  // Counts in step with damageAndRead, so a text damaged afresh goes under its own key. In the
  // rounds that carry damage on, the text comes from the key before and is a record of another
  // kind.
  std::size_t round = 0;
  damageAndRead(saved, [&](const std::string& damaged) {
    const std::string& key = kRecordKeys[round++ % kRecordKeys.size()];
    preferences().setText(key, damaged);
    // A new store each round, so that nothing loaded earlier hides the damaged text.
    ProgressManager store;
    useStore(store);
    // The counter has already moved on, so round - 1 is the key just damaged. Putting its good
    // text back keeps the damage to one record at a time.
    preferences().setText(key, saved[(round - 1) % kRecordKeys.size()]);
  });
}

TEST_F(OutsideDataTest, CloudCopies) {
  playForAWhile();
  damageAndRead({XML::Serialize(CloudProgress(progress()))}, [](const std::string& damaged) {
    // A copy beyond repair may yield no value and is then skipped. One that parses replaces the
    // records of the running store, which is kept from round to round, and must leave it usable.
    if (std::optional<CloudProgress> copy = CloudProgress::parse(damaged)) {
      ProgressManager& store = progress();
      store.SetLevels(copy->levels);
      store.SetCars(copy->cars);
      store.SetGame(copy->game);
      useStore(store);
    }
  });
}

// The using lines make these members callable from the test and change nothing else.
class TapeReader : public GhostTape {
public:
  using GhostTape::advance;
  using GhostTape::header;
  using GhostTape::loadRecord;
};

TEST_F(OutsideDataTest, GhostRecords) {
  // Eight header numbers, then 80 entries of three numbers, each closed by a bar. Frame 79, for
  // example, gives 55.30 3.40 316.
  std::string record = "1 2 3 4 5 201 6 -1 ";
  for (int frame = 0; frame < 80; ++frame)
    record += fmt::format("{:.2f} {:.2f} {}|", frame * 0.7, 3 + frame % 5 * 0.1, frame * 4 % 360);
  Object& body = addObject("body");
  Object& wheel = body.addChild("wheel");
  damageAndRead({record, "1 2 3 4 5 201 6 -1 7.00 8.00 0|"}, [&](const std::string& damaged) {
    preferences().setText("3_4_2", damaged);
    TapeReader tape;
    tape.Init({&wheel}, body, "3_4_0", 0, 0, 0, 0, 0, {}, -1, -1);
    // Damage can leave nothing at all, and an empty text counts as no record. Other texts, however
    // broken, must still load.
    if (damaged.empty()) {
      EXPECT_FALSE(tape.loadRecord());
      return;
    }
    ASSERT_TRUE(tape.loadRecord());
    tape.header();
    // The last entries play on and on, as the ghost waits at the finish.
    const auto entries = std::size_t(std::ranges::count(damaged, '|'));
    // The bar count puts an end to the loop: the short record has one bar when undamaged, so
    // advance() is called at most 21 times.
    for (std::size_t frame = 0; frame < entries + 20 && tape.advance(); ++frame) {
    }
  });
}

TEST_F(OutsideDataTest, CachedDocuments) {
  const std::vector<std::string> names = {"LevelData", "ShopPricesCar2", "CarSettings3", "CarStartValue_1"};
  std::vector<std::string> originals;
  originals.reserve(names.size());
  for (const std::string& name : names)
    originals.push_back(readContent("config/" + name + ".xml"));
  // Set before the loop, as the damaged texts go into the cached files and those have to be what
  // Config reads.
  ConfigSettings::instance().useCache = true;
  std::size_t round = 0;
  damageAndRead(originals, [&](const std::string& damaged) {
    const std::string& name = names[round++ % names.size()];
    ASSERT_TRUE(writeFileWhole(Config::cachedFile(name), damaged));
    // What the game reads of each, by level and upgrade step.
    if (name == "LevelData") {
      Config::level(kLocationCount, kLevelsPerLocation);
    } else if (name.starts_with("Shop")) {
      // However little of the document survives, the five lists must come back with one entry for
      // each upgrade level, or code that indexes them by level would run past the end.
      const SerializableClasses::ShopData prices = Config::shopPrices(2);
      for (const auto* line : {&prices.Armor, &prices.Engine, &prices.Nitro, &prices.Wheels, &prices.Weapons})
        ASSERT_EQ(line->size(), std::size_t(kUpgradeLevels)) << damaged;
    } else if (name.starts_with("CarSettings")) {
      ASSERT_EQ(Config::carSettings(3).Rockets.size(), std::size_t(kUpgradeLevels)) << damaged;
    } else {
      Config::carStartValues(1);
    }
  });
}

/// Walks the whole document as the readers of replies do.
void walk(const Json& value) {
  // Asks every value for a text, a number and a member, whatever its kind, so mismatched kinds are
  // tried too. The recursion goes as deep as the parsed document nests.
  value.text();
  value.integer();
  value["countryCode"].text();
  for (const Json& item : value.items())
    walk(item);
}

TEST_F(OutsideDataTest, ServerReplies) {
  const std::vector<std::string> documents = {
      R"({"videos": [{"title": "Hill Hopper"}, {"title": "Ж \u00e9"}], "showRate": 3})",
      R"({"countryCode": "DE", "InterstitalShowAllTime": 1, "lat": 52.5})",
      R"([{"Game": "a", "Revard": [{"Count": 5, "Type": "coins"}], "Conditions": [["level", 12, true, null]]}])"};
  damageAndRead(documents, [](const std::string& damaged) {
    if (const std::optional<Json> document = Json::parse(damaged))
      walk(*document);
  });
}

TEST_F(OutsideDataTest, OfferWallStatesAndFolderListings) {
  const std::vector<std::string> replies = {
      R"({"table":"gameOne","condition1":"1","condition2":"0"},{"table":"gameTwo","condition1":"2"})",
      "drwxr-xr-x 2 ftp ftp 4096 Mar 02 12:00 trucks\r\n-rw-r--r-- 1 ftp ftp 31337 Jan 1 2025 LevelData.xml\r\n"};
  damageAndRead(replies, [](const std::string& damaged) {
    // Both readers get every text, so each also meets input meant for the other.
    Offerwalls::parseStates(damaged);
    std::size_t start = 0;
    // Also takes a last line without a line feed. For "a\nb" the lines start at 0 and 2, and the
    // start then becomes 4, which ends the loop. Without the min below, end + 1 would wrap round
    // to 0 and the walk would begin again.
    for (std::size_t end; (end = damaged.find('\n', start)) != std::string::npos || start < damaged.size();
         start = end + 1) {
      end = std::min(end, damaged.size());
      const ConfigSettings::FTPListDetail line(std::string_view(damaged).substr(start, end - start));
      line.Date();
      line.ToString();
    }
  });
}

TEST_F(OutsideDataTest, PendingReminders) {
  const std::string reminders = platform::formatReminders(
      {{.id = 3, .due = wallTime, .sound = true, .title = "Fuel", .message = "Your tank is full | go"},
       {.id = 7, .due = wallTime + hours(30), .title = "Бонус", .message = "A gift\nwaits"}});
  damageAndRead({reminders}, [this](const std::string& damaged) {
    std::vector<platform::PendingReminder> read = platform::parseReminders(damaged);
    for (const platform::PendingReminder& reminder : read)
      reminder.command();
    // One day on, the undamaged list holds one reminder that is due and one, at 30 hours, that
    // still has to wait.
    platform::takeDue(read, wallTime + hours(24));
  });
}

} // namespace
} // namespace rivet
