/*
 * Parses short tracks from text, places their props and compares ground and positions with figures
 * worked out by hand, then checks that mistakes are reported with place and reason.
 */
#include "race/track/Location.h"
#include "race/track/PropPlacer.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

class TrackTest : public WorldTest {
protected:
  Track furnish(std::string_view sections) {
    Track track = Track::read(DataNode::parse(fmt::format("section = [\n{}]", sections), "test.toml"));
    PropPlacer placer(track, location, objects);
    for (const Track::Section& section : track.sections)
      placer.furnish(section);
    return track;
  }

  const Location location = Location::load(1);
  Object& objects = addObject("objects");
};

TEST_F(TrackTest, SectionsFollowOnAndPropsStandOnTheirGround) {
  const Track track = furnish(R"(
    { climb = 40, rise = 8, put.Nitro = [20, { at = 30, up = 5, count = 2, every = 10 }] },
    { pit = 20, depth = 9, rise = -2, coins = { at = -1, count = 3, every = 11, arc = 4, up = 0 } },
    { points = [[10, 3], [20, 3], [30, -1]] },)");
  // The climb ends at 40, 8. The pit bottom is 9 lower, at -1, and its far side at 60, 6. The
  // points count from there, so the top is 6 + 3 = 9 and the finish 6 - 1 = 5.
  const float start = track.sections.front().from.x;
  EXPECT_NEAR(track.ground.heightAt(start + 50), -1, 1e-4);
  EXPECT_NEAR(track.ground.boundsBetween(start + 60, start + 90).max.y, 9, 1e-4);
  EXPECT_NEAR(track.finish.y, 5, 1e-4);

  // The last three are the coins. Their arc rises from the line between the outer two, not from
  // the pit: midway between 8 and 6 is 7, and 4 more makes 11.
  const Vec2 expected[] = {{20, 6}, {30, 11.75f}, {40, 13}, {39, 8}, {50, 11}, {61, 6}};
  ASSERT_EQ(objects.children().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_LT(glm::distance(objects.children()[i]->position(), expected[i] + Vec2{start, 0}), 0.4f) << i;
}

TEST_F(TrackTest, MistakesAreReportedWithTheirLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{ hils = 20 }", "needs a kind"},
      {"{ flat = 20, height = 2 }", "height: no such parameter of a flat section"},
      {"{ flat = -5 }", "at least"},
      {"{ ramp = 20 }", "height"},
      {"{ gap = 12, depth = 9 }", "climb out"},
      {"{ climb = 300, rise = 90 }", "must stay below"},
      {"{ points = [[10, 0], [8, 3]] }", "to the right"},
      {"{ flat = 20, put.Nitor = 3 }", "no prop 'Nitor'"},
      {"{ flat = 20, put.Nitro = { at = 3, amuont = 5 } }", "no parameter 'amuont'"},
      {"{ flat = 20, put.Nitro = { at = 3, only = 'easy' } }", "'only'"}};
  for (const auto& [section, reason] : cases) {
    // Reading and placing both run in here, so a mistake counts whichever of them finds it.
    const auto furnishIt = [&, &text = section] { furnish(text); };
    EXPECT_THAT(furnishIt, testing::ThrowsMessage<ContentError>(testing::AllOf(
                               testing::HasSubstr("test.toml:2"), testing::HasSubstr(std::string(reason)))));
  }
}

} // namespace
} // namespace rivet
