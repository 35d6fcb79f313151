/*
 * Checks how configuration documents are loaded, with a fallback from a cached copy to the
 * built-in one, and how FTP requests and listings are formed and read. The cache case rewrites one
 * file in the data folder and looks the same value up after each change. The listing comes from a
 * test server, so frames must run before its reply can be checked.
 */
#include "app/config/Config.h"

#include "app/config/FTPListDetail.h"
#include "engine/core/Content.h"
#include "engine/net/Web.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Files.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using ConfigTest = WorldTest;
using SerializableClasses::GameData;
using testing::HasSubstr;

TEST_F(ConfigTest, ACachedCopyCountsOnlyWhenAskedForReadableAndWhole) {
  const auto target = [] { return Config::level(6, 13).target; };
  const std::string builtIn = readContent("config/LevelData.xml");
  const std::string lastTarget = fmt::format("<target>{}</target>", target());
  const std::filesystem::path copy = dataDir.path() / "LevelData.xml";
  std::string changed = builtIn;
  // Changes the last such element, which must be that of level (6, 13) for 4321 to show below. If
  // the text were absent, replace would throw.
  changed.replace(changed.rfind(lastTarget), lastTarget.size(), "<target>4321</target>");
  ASSERT_TRUE(writeFileWhole(copy, changed));
  // The changed copy is already on disk, but useCache has not been set yet, so the built-in value
  // must come back.
  const int original = target();
  EXPECT_NE(original, 4321);
  ConfigSettings::instance().useCache = true;
  EXPECT_EQ(target(), 4321);

  // The first copy breaks off inside a tag; the second is well-formed but has too few entries.
  // Either must fall back to the built-in value.
  for (const char* damaged : {"<GameData><pa", "<GameData><packs><PackData/></packs></GameData>"}) {
    ASSERT_TRUE(writeFileWhole(copy, damaged));
    EXPECT_EQ(target(), original) << damaged;
  }
  const std::string warnings = takeWarnings();
  EXPECT_THAT(warnings, HasSubstr("LevelData.xml:1:"));
  EXPECT_THAT(warnings, HasSubstr("LevelData.xml lacks entries"));
}

TEST_F(ConfigTest, AMissingOrWrongDocumentIsAnErrorThatNamesIt) {
  for (const std::string name : {"Nothing", "audio"})
    EXPECT_THAT([&] { Config::Load<GameData>(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(name + ".xml:")));
}

TEST_F(ConfigTest, ARequestGoesByFtpToTheDocumentsFolder) {
  // The scheme and port are dropped and the path is kept; an empty address gives an empty URL.
  const std::pair<std::string, std::string> cases[] = {{"https://files.test:8443/game", "ftp://files.test/game/a.xml"},
                                                       {"files.test", "ftp://files.test/a.xml"},
                                                       {"", ""}};
  for (const auto& [address, url] : cases)
    EXPECT_EQ(ConfigSettings{.httpAddress = address}.CreateRequest(ConfigSettings::Method::Download, "a.xml").url, url);
}

TEST_F(ConfigTest, AServersListingIsRead) {
  const TemporaryFolder folder;
  // The space shows that a name is read to the end of its line, and the 4 bytes of content are the
  // size expected below.
  ASSERT_TRUE(writeFileWhole(folder.path() / "two words.xml", "<a/>"));
  const TestFtpServer server(folder.path(), "team", "secret");
  const ConfigSettings settings{server.address(), "team", "secret"};
  std::string listing;
  sendRequest(*this, settings.CreateRequest(ConfigSettings::Method::Listing),
              [&](const WebReply& reply) { listing = reply.body; });
  awaitReplies([this] { runFrames(); });

  const ConfigSettings::FTPListDetail file(listing.substr(0, listing.find('\n')));
  EXPECT_EQ(file.Name, "two words.xml") << listing;
  EXPECT_EQ(file.Size, 4);
  EXPECT_FALSE(file.IsDirectory());
}

TEST_F(ConfigTest, AListedDateHasEitherAYearOrATime) {
  const std::string thisYear = formatDate(world().now(), "yyyy");
  // A time implies the current year. "1:2:3" is not accepted as a time, so midnight is used, and
  // an unknown month gives no date although the entry still counts as a directory.
  const std::pair<std::string, std::string> cases[] = {{"Jan  5 12:30", thisYear + "-01-05 12:30:00"},
                                                       {"Mar 14 1:2:3", thisYear + "-03-14 00:00:00"},
                                                       {"Dec 31  2019", "2019-12-31 00:00:00"},
                                                       {"Foo  1  2019", "none"}};
  for (const auto& [listed, date] : cases) {
    const ConfigSettings::FTPListDetail entry("drwxr-xr-x 2 team team 4096 " + listed + " docs\r");
    EXPECT_TRUE(entry.IsDirectory());
    EXPECT_EQ(entry.Date() ? formatGeneralDate(*entry.Date()) : "none", date);
  }
  // The summary line of a listing is no entry and yields an empty name.
  EXPECT_EQ(ConfigSettings::FTPListDetail("total 8").Name, "");
}

} // namespace
} // namespace rivet
