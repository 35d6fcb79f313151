/*
 * Plays the debug scene against a file server that runs on a temporary folder, and checks which
 * documents are listed, fetched, used and cleared. SetUp() points the settings at that server and
 * publishes one price document and the list of versions; open() starts the scene, and settle()
 * runs frames until the replies are in. Tests that need other documents or settings change them
 * before the scene starts or is loaded again.
 */
#include "app/config/Config.h"
#include "app/config/ConfigSettings.h"
#include "debug/config/DebugConfig.h"
#include "debug/examples/DownloadManager.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Files.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"

namespace rivet {
namespace {

using namespace std::chrono;
using testing::HasSubstr;

constexpr const char* kPassword = "s3cret-word";
// Far enough ahead to count as newer than a built-in document. The scene shows it two hours on, as
// 15.03 01:05, so the day changes along with the hour.
constexpr DateTime kFuture = local_days(2099y / 3 / 14) + 23h + 5min;

class ConfigSceneTest : public PlayTest, public Tracked {
protected:
  void SetUp() override {
    ConfigSettings::instance() = {server.address(), "team", kPassword};
    logMessages().add(this, [this](const LogMessage& line) { log += line.text + '\n'; });
    auto prices = Config::shopPrices(0);
    // The built-in price is 0, so a price of 777 tells that the fetched document is in use.
    prices.CarPrice = 777;
    publish("ShopPricesCar0.xml", XML::Serialize(prices));
    list({{"ShopPricesCar0.xml", kFuture}});
  }
  // The wrong password used in some tests begins with the right one, so this search finds either.
  void TearDown() override { EXPECT_THAT(log + playtest::describeScreen(), testing::Not(HasSubstr(kPassword))); }

  void publish(const std::string& name, const std::string& text) {
    // A failed ASSERT leaves just this function; the calling test goes on.
    ASSERT_TRUE(writeFileWhole(folder.path() / name, text));
  }
  void list(std::vector<DebugConfig::Config> entries) {
    publish("DebugVersions.txt", XML::Serialize(DebugConfig::AllConfigs{std::move(entries)}));
  }
  /// Returns the seconds of the longest frame.
  double settle() {
    session.wait(0.1);
    return awaitReplies([this] { session.frame(); });
  }
  void open() {
    play("start DebugScene");
    settle();
  }
  static std::string message() { return playtest::textsOf({"message", false}).at(0); }

  // Declared before the server, which is built on its path and so must also be destroyed first.
  TemporaryFolder folder;
  TestFtpServer server{folder.path(), "team", kPassword};
  std::string log;
};

TEST_F(ConfigSceneTest, ANewerDocumentIsListedFetchedUsedAndCleared) {
  // Just the first is to be shown: the second is no newer than the built-in copy, and the third is
  // a name the game does not know.
  list({{"ShopPricesCar0.xml", kFuture}, {"ShopPricesCar1.xml", kEarliestDate}, {"Unknown.xml", kFuture}});
  ASSERT_TRUE(writeFileWhole(session.dataDir() / "other.xml", "<kept/>"));
  open();
  play(R"(expect text ShopPricesCar0.xml/loadButton "15.03 01:05"
          expect hidden ShopPricesCar1.xml
          expect hidden Unknown.xml
          tap ShopPricesCar0.xml/loadButton)");
  settle();
  play(R"(expect text ShopPricesCar0.xml/cacheDateText "15.03 01:05")");
  // Fetching alone changes nothing; the toggle switches over to the fetched documents.
  EXPECT_EQ(Config::shopPrices(0).CarPrice, 0);
  play("tap toggle");
  EXPECT_EQ(Config::shopPrices(0).CarPrice, 777);

  play("tap clearButton");
  settle();
  EXPECT_EQ(Config::shopPrices(0).CarPrice, 0);
  EXPECT_FALSE(std::filesystem::exists(session.dataDir() / "ShopPricesCar0.xml"));
  EXPECT_EQ(readFile(session.dataDir() / "other.xml"), "<kept/>");
  play("expect pressable ShopPricesCar0.xml/loadButton");
}

/// The list of the built-in documents' dates goes beside the fetched ones, never among the game's own files.
TEST_F(ConfigSceneTest, TheListOfBuiltInDatesIsWrittenInTheDataFolder) {
  const auto stamp = [](const std::filesystem::path& file) {
    std::error_code absent;
    // Given an error code, this returns a fixed smallest time for a missing file instead of
    // throwing, so absent before and absent after compare equal.
    return std::filesystem::last_write_time(file, absent);
  };
  const auto gameFolderCopy = contentPath("config/DebugVersions.txt");
  const auto before = stamp(gameFolderCopy);
  open();
  EXPECT_TRUE(std::filesystem::exists(session.dataDir() / "config/DebugVersions.txt"));
  EXPECT_EQ(stamp(gameFolderCopy), before);
}

TEST_F(ConfigSceneTest, ABadDownloadIsReportedAndLeavesTheCache) {
  const std::string good = readContent("config/CarSettings0.xml");
  // Three ways to fail: cut off halfway, well formed but of the wrong kind, and, for
  // CarSettings2.xml, listed but not on the server. The price document that comes after them must
  // still arrive.
  publish("CarSettings0.xml", good.substr(0, good.size() / 2));
  publish("CarSettings1.xml", "<ShopData/>");
  std::vector<DebugConfig::Config> entries;
  for (const char* name : {"CarSettings0.xml", "CarSettings1.xml", "CarSettings2.xml"}) {
    ASSERT_TRUE(writeFileWhole(session.dataDir() / name, good));
    entries.push_back({name, kFuture});
  }
  entries.push_back({"ShopPricesCar0.xml", kFuture});
  list(entries);
  open();
  play("tap loadAllButton");
  settle();
  for (const std::string name : {"CarSettings0.xml", "CarSettings1.xml", "CarSettings2.xml"}) {
    EXPECT_EQ(readFile(session.dataDir() / name), good);
    EXPECT_THAT(log, HasSubstr(name + ": "));
    play("expect pressable " + name + "/loadButton");
  }
  EXPECT_THAT(message(), HasSubstr("CarSettings2.xml"));
  EXPECT_TRUE(DebugConfig::HasLocalVersion("ShopPricesCar0.xml"));
}

TEST_F(ConfigSceneTest, ANameCannotLeadOutOfTheDataFolder) {
  open();
  DebugConfig config;
  for (const char* name :
       {"../ShopPricesCar0.xml", "ShopPricesCar0/../../x.xml", "/tmp/LevelData.xml", "preferences.db"}) {
    // Stays empty when no answer comes, which differs from an answer of false. No frame runs
    // before the check, so the refusal must come within the call.
    std::optional<bool> loaded;
    config.UpdateFile(name, [&](bool success) { loaded = success; });
    EXPECT_EQ(loaded, false) << name << " is refused before the server is asked";
  }
}

TEST_F(ConfigSceneTest, AWrongPasswordOrADeadServerGivesAMessageAndStallsNoFrame) {
  open();
  for (const ConfigSettings& settings : {ConfigSettings{server.address(), "team", std::string(kPassword) + '!'},
                                         ConfigSettings{"ftp://127.0.0.1:1/", "team", kPassword}}) {
    ConfigSettings::instance() = settings;
    scenes().load("DebugScene");
    session.frame();
    // The bound is on the longest single frame, not on the whole wait: connecting must not hold up
    // the game.
    EXPECT_LT(awaitReplies([this] { session.frame(); }), 0.25);
    EXPECT_THAT(message(), HasSubstr("DebugVersions.txt: "));
    play("expect hidden loader\nexpect hidden loadButton");
  }
}

TEST_F(ConfigSceneTest, AScriptWaitsForTheServerAsAPlayerWould) {
  ConfigSettings::instance().password += '!';
  play("start DebugScene\nuntil hidden loader 2");
  EXPECT_THAT(message(), HasSubstr("DebugVersions.txt: Login denied"));
}

TEST_F(ConfigSceneTest, AServerThatAcceptsAndStaysSilentGivesAMessageAndStallsNoFrame) {
  // A web server waits for its client to speak first, and so does a client of a file server.
  const TestServer silent(TestServer::Kind::Plain);
  // Keeps the address from its first colon on and puts ftp in place of the scheme.
  ConfigSettings::instance() = {"ftp" + silent.address().substr(silent.address().find(':')) + '/', "team", kPassword};
  play("start DebugScene\nwait 0.1\nexpect visible loader");
  EXPECT_LT(awaitReplies([this] { session.frame(); }), 0.25);
  EXPECT_THAT(message(), HasSubstr("DebugVersions.txt: "));
  play("expect hidden loader");
}

TEST_F(ConfigSceneTest, TheServerIsAskedForAFilesTime) {
  open();
  DebugConfig config;
  std::vector<bool> newer;
  // SetUp() has just written the first, so its time on the server is recent; the second is not
  // there and counts as not newer. Settling inside the loop keeps the answers in order.
  for (const char* name : {"ShopPricesCar0.xml", "ShopPricesCar1.xml"}) {
    config.HasNewVersion(name, [&](bool isNewer, DateTime, DateTime) { newer.push_back(isNewer); });
    settle();
  }
  EXPECT_THAT(newer, testing::ElementsAre(true, false));
}

TEST_F(ConfigSceneTest, AOneShotDownloadRemovesItselfOnlyAfterSuccess) {
  TestServer web(TestServer::Kind::Plain);
  web.answer("/there", "hello");
  play("start DownloadManagerExample");
  std::string received;
  const auto keep = [&](const std::string& text) { received += text; };
  const Handle good(DownloadManager::InitWithUrl(web.address() + "/there", keep));
  const Handle bad(DownloadManager::InitWithUrl(web.address() + "/missing", keep));
  settle();
  EXPECT_EQ(received, "hello");
  // A Handle turns false once its object is gone; that of the failed download stays.
  EXPECT_FALSE(good);
  EXPECT_TRUE(bad);
}

} // namespace
} // namespace rivet
