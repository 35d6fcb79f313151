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

constexpr IVec2 kWide{1280, 720}, kPhone{2340, 1080}, kWider{2560, 1080};

struct RivalBelow {
  int location, level;
  std::uint64_t seed;
  IVec2 screen;
  std::optional<int> truck = {}, upgrades = {};
};

void expectNeverLongBehindAButton(std::initializer_list<RivalBelow> races) {
  for (const auto& [location, level, seed, screen, truck, upgrades] : races) {
    playtest::Session race({.seed = seed, .size = screen});
    playtest::Report report;
    playtest::runRace(race, {.location = location, .level = level, .truck = truck, .upgrades = upgrades}, report);
    EXPECT_EQ(report["hidden_spells"], 0) << location << "-" << level << " seed " << seed << " at " << screen.x;
    EXPECT_EQ(report["finished"], true) << location << "-" << level << " seed " << seed << " at " << screen.x;
  }
}

// Races in which a rival ran far below the player, down a slope ahead or behind, at the edge of a wide screen: the
// camera sinking alone could not bring it over the thumb buttons without the player's truck leaving the view.
TEST(TagsClear, ARivalFarBelowThePlayerIsNeverLongBehindAButton) {
  expectNeverLongBehindAButton({
      {4, 8, 5, kWide, 0, 5},
      {1, 8, 5, kWide, 0, 1},
      {1, 6, 4, kWide},
      {1, 11, 1, kWide},
      {3, 8, 1, kWide},
      {2, 4, 5, kWide},
      {6, 2, 1, kWide},
      {3, 11, 101, kWide},
      {4, 1, 104, kWide},
      {5, 13, 1, kWider},
      {4, 12, 101, kWider},
      {6, 10, 103, kWider},
      {2, 1, 4, kWider},
      {4, 4, 2, kWider},
  });
}

// Races in which the widening view fell behind: a rival fell through the air faster than it widened, needed a little
// more than the widest view, or stood at the edge of a view already widened, where the usual view would not show it.
TEST(TagsClear, ARivalThatOutrunsTheWideningViewIsNeverLongBehindAButton) {
  expectNeverLongBehindAButton({
      {3, 11, 305, kWide},
      {6, 10, 300, kWide},
      {5, 8, 2, kWide},
      {2, 8, 301, kPhone},
      {6, 13, 104, kWider},
  });
}

} // namespace
} // namespace rivet
