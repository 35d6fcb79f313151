#include "playtest/race/Racing.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

// Races with five and six trucks that bunch at the start and in the hills, at each shape of screen.
TEST(TagsClear, PlacesAndBarsNeverRunTogetherAndNoTruckStaysBehindAButton) {
  for (const auto& [location, level, screen] :
       {std::tuple{1, 6, IVec2{1280, 720}}, {2, 1, IVec2{1024, 768}}, {6, 8, IVec2{2560, 1080}}}) {
    playtest::Session race({.seed = 1, .size = screen});
    playtest::Report report;
    playtest::runRace(race, {.location = location, .level = level}, report);
    EXPECT_EQ(report["tag_overlap_frames"], 0) << location << "-" << level;
    EXPECT_EQ(report["hidden_spells"], 0) << location << "-" << level;
  }
}

} // namespace
} // namespace rivet
