#include "app/config/Config.h"

#include "app/config/ConfigSettings.h"
#include "engine/core/Content.h"
#include "engine/storage/Files.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using ConfigTest = WorldTest;
using SerializableClasses::GameData;
using testing::HasSubstr;

TEST_F(ConfigTest, ACachedCopyCountsOnlyWhenAskedForAndReadable) {
  const auto locations = [] { return Config::Load<GameData>("LevelData").packs.size(); };
  const std::filesystem::path copy = dataDir.path() / "LevelData.xml";
  ASSERT_TRUE(writeFileWhole(copy, "<GameData><packs><PackData/></packs></GameData>"));
  EXPECT_EQ(locations(), 6u);
  ConfigSettings::instance().useCache = true;
  EXPECT_EQ(locations(), 1u);
  ASSERT_TRUE(writeFileWhole(copy, "<GameData><pa"));
  EXPECT_EQ(locations(), 6u);
  EXPECT_THAT(takeWarnings(), HasSubstr("LevelData.xml:1:"));
}

TEST_F(ConfigTest, AMissingOrWrongDocumentIsAnErrorThatNamesIt) {
  for (const std::string name : {"Nothing", "audio"})
    EXPECT_THAT([&] { Config::Load<GameData>(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(name + ".xml:")));
}

} // namespace
} // namespace rivet
