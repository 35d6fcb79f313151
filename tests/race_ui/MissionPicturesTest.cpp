#include "engine/core/Content.h"

#include <gtest/gtest.h>

#include <regex>

namespace rivet {
namespace {

// The briefing and the goal window show one picture of a mission on every location but the tournament, so an
// opponent drawn into it is one of no location: a shadow, not a location's own truck in its colours.
TEST(MissionPictures, ARivalInAPictureThatEveryLocationShowsIsNoLocationsOwn) {
  const std::string sheet = readFile("content/art/pictures/missions.svg").value_or("");
  ASSERT_FALSE(sheet.empty());
  const std::regex rival(R"x(<use href="#rival[0-9]+[a-z]"[^>]*>)x");
  int rivals = 0;
  for (auto each = std::sregex_iterator(sheet.begin(), sheet.end(), rival); each != std::sregex_iterator(); ++each) {
    ++rivals;
    EXPECT_NE(each->str().find(R"x(filter="url(#anonymous)")x"), std::string::npos) << each->str();
  }
  EXPECT_GT(rivals, 0);
}

} // namespace
} // namespace rivet
