#include "engine/core/DataNode.h"

#include <gmock/gmock.h>

namespace rivet {
namespace {

TEST(DataNodeTest, ReadsValuesInTheFilesOrder) {
  const auto data = DataNode::parse("z = 2\na = [1, 2.5]\ntint = '#ff000080'", "f.toml");
  EXPECT_EQ(data.items().front().key(), "z");
  EXPECT_EQ(data.get<float>("z"), 2);
  EXPECT_EQ(data.get<Vec2>("a"), Vec2(1, 2.5));
  EXPECT_EQ(data.get<Color>("tint"), Color::hex(0xff0000, 128 / 255.0f));
  EXPECT_EQ(data.get("absent", 7), 7);
}

TEST(DataNodeTest, ErrorsGiveFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {{"\nn = 1.5", "f.toml:2: n: expected a whole number"},
                                                       {"n = 1\nm = 2", "f.toml:2: m: unknown key"},
                                                       {"", "\"n\" is missing"},
                                                       {"\n\nn = [", "f.toml:3: "}};
  for (const auto& [text, message] : cases) {
    const auto read = [text = text] {
      const auto data = DataNode::parse(text, "f.toml");
      data.allowOnly({"n"});
      data.get<int>("n");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

} // namespace
} // namespace rivet
