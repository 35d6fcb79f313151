/*
 * Parses small TOML texts and checks both the values read and the exact complaints about bad ones.
 * A node remembers which keys its readers asked for, so the last test reads first and only then
 * calls requireAllRead, which refuses what is left over and takes its suggestions from the keys
 * that were asked for.
 */
#include "engine/core/DataNode.h"

#include <gmock/gmock.h>

namespace rivet {
namespace {

TEST(DataNodeTest, ReadsValuesInTheFilesOrder) {
  const auto data = DataNode::parse("z = 2\na = [1, 2.5]\ntint = '#ff000080'", "f.toml");
  EXPECT_EQ(data.items().front().key(), "z");
  EXPECT_EQ(data.get<float>("z"), 2);
  EXPECT_EQ(data.get<Vec2>("a"), Vec2(1, 2.5));
  // The last two of the eight digits are the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(data.get<Color>("tint"), Color::hex(0xff0000, 128 / 255.0f));
  EXPECT_EQ(data.get("absent", 7), 7);
}

TEST(DataNodeTest, ErrorsGiveFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {{"\nn = 1.5", "f.toml:2: n: expected a whole number"},
                                                       {"n = 1\nm = 2", "f.toml:2: m: no such key; did you mean n?"},
                                                       {"", "\"n\" is missing"},
                                                       {"\n\nn = [", "f.toml:3: "}};
  for (const auto& [text, message] : cases) {
    const auto read = [text = text] {
      // Parsing belongs inside the lambda, because the unclosed bracket throws here, before a key
      // is looked at.
      const auto data = DataNode::parse(text, "f.toml");
      data.allowOnly({"n"});
      data.get<int>("n");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

TEST(DataNodeTest, AnEntryThatNoReaderAskedForIsRefusedWithTheNearestKnownKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"eachStart = 1\n[energy]\nmaxValue = 2", ""},
      {"eachStart = 1\neachStrat = 1\n", "f.toml:2: eachStrat: no such setting; did you mean eachStart?"},
      {"[energy]\nmaxValue = 2\nrestoreTime = 3", "f.toml:3: restoreTime: no such setting"},
      {"[energy]\nmaxValue = 2\n[[rows]]\nat = 1\n[[rows]]\nta = 2", "f.toml:6: ta: no such setting; did you mean at?"},
      {"[finish]\nprosp = ['a']", "f.toml:2: prosp: no such setting; did you mean props?"},
  };
  for (const auto& [text, message] : cases) {
    const auto data = DataNode::parse(text, "f.toml");
    // The values are thrown away, since asking is what counts. Asking for an absent key makes it
    // known too, which is how prosp can be answered with props.
    data.get("eachStart", 0);
    data.items("rows");
    for (const DataNode& row : data.items("rows"))
      row.get("at", 0);
    if (const DataNode* energy = data.find("energy"))
      energy->get("maxValue", 0);
    if (const DataNode* finish = data.find("finish"))
      finish->list<std::string>("props");
    // An empty message stands for a text that was read completely and must pass.
    if (*message)
      EXPECT_THAT([&] { data.requireAllRead("setting"); },
                  testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    else
      EXPECT_NO_THROW(data.requireAllRead("setting"));
  }
}

} // namespace
} // namespace rivet
