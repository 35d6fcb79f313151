/*
 * Swaps one piece of text in a location or track content file, reads the result and expects a
 * content error at the place of the edit with the given reason.
 */
#include "race/track/Location.h"
#include "race/track/Track.h"
#include "support/EditedContent.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using ContentReadingTest = WorldTest;

TEST_F(ContentReadingTest, ALocationRefusesAMisspeltKeyAndNamesThatDoNotExist) {
  const struct {
    std::string_view from, to, reason;
  } cases[] = {
      {"props =", "prosp =", "prosp: no such key; did you mean props?"},
      {"friction", "fricton", "fricton: no such key; did you mean friction?"},
      {"\"w1_finish\"", "\"w1_finsh\"", "no sprite 'w1_finsh'"},
      {"\"w1_cloud_1\"", "\"w1_clod_1\"", "no sprite 'w1_clod_1'"},
      {"\"FinishEffects\"", "\"FinishEffcts\"", "no prop 'FinishEffcts'"},
  };
  for (const auto& [from, to, reason] : cases) {
    const EditedContent file("config/locations/1.toml", from, to);
    EXPECT_THAT([&] { Location::read(file.file, 1); }, contentErrorAt(file.where, std::string(reason)));
  }
  // Location 1 must load as it stands, which shows that the errors above come from the edits and
  // not from a file that fails anyway.
  EXPECT_NO_THROW(Location::load(1));
}

TEST_F(ContentReadingTest, ATrackRefusesAMisspeltKeyAndPropsThatDoNotExist) {
  const struct {
    std::string_view from, to, reason;
  } cases[] = {
      {"put.w1_obelisk", "put.w1_obelsk", "no prop 'w1_obelsk'"},
      {"[[section]]", "[[sectoin]]", "sectoin: no such key; did you mean section?"},
      {"coins = [", "cions = [", "cions: no such parameter of a"},
  };
  // Each pass makes a single edit, so the place and the reason in the error can only belong to
  // that one.
  for (const auto& [from, to, reason] : cases) {
    const EditedContent file("tracks/1_3.toml", from, to);
    EXPECT_THAT([&] { Track::read(file.file); }, contentErrorAt(file.where, std::string(reason)));
  }
}

} // namespace
} // namespace rivet
