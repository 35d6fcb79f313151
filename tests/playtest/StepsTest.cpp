#include "engine/core/Content.h"
#include "playtest/Script.h"

#include <gtest/gtest.h>

namespace rivet::playtest {

// A step that the guide leaves out is one that nobody writing a script can find.
TEST(StepsTest, TheGuideNamesEveryStep) {
  const std::string guide = readFile("docs/playtest.md").value_or("");
  ASSERT_FALSE(guide.empty());
  const auto names = [&guide](std::string_view words) { return guide.find(fmt::format("`{}", words)) != guide.npos; };
  for (const std::string& name : stepNames()) {
    // As in `until CONDITION`, with `hidden TARGET` among the conditions.
    const auto space = name.find(' ');
    const std::string_view words = name;
    const bool asCondition = space != name.npos && names(words.substr(0, space)) && names(words.substr(space + 1));
    EXPECT_TRUE(names(name) || asCondition) << name;
  }
}

} // namespace rivet::playtest
