#include "engine/core/Content.h"
#include "race/track/Track.h"
#include "support/WorldTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

namespace rivet {
namespace {

// Each track plays an idea of its own, and the shape of its ground carries it. These figures keep the tracks from
// drifting back into one another: how many end on the same jump, which share a stretch of ground, and which are
// mostly ground that a truck left alone drives by itself.
constexpr int kMostSameEndings = 15;
constexpr std::size_t kSharedRun = 3;
constexpr float kMostPlainGround = 0.75f;

struct Piece {
  std::string kind;
  float length;
  float rise;
  /// Two pieces of the same kind and length are the same figure to a driver, whatever their heights.
  std::string figure;

  /// Ground that needs no driver: level or sloping lines, waves, climbs. A steep short flat is the back of a ramp.
  bool plain() const { return kind == "climb" || kind == "hills" || (kind == "flat" && std::abs(rise) <= length / 2); }
  bool drop() const { return kind == "pit" || kind == "gap" || ((kind == "flat" || kind == "climb") && rise < 0); }
};

Piece pieceOf(const Track::Section& section) {
  Piece piece{"points", section.length(), section.to.y - section.from.y, ""};
  for (const std::string_view kind : {"flat", "climb", "hills", "ramp", "landing", "steps", "gap", "pit", "pool"})
    if (section.entry.find(kind))
      piece.kind = kind;
  piece.figure = fmt::format("{} {:.1f}", piece.kind, piece.length);
  return piece;
}

/// A jump off a ramp, a fall, a landing and nothing but rolling ground to the line.
bool endsOnTheUsualJump(const std::vector<Piece>& pieces) {
  auto last = pieces.rbegin();
  while (last != pieces.rend() && (last->kind == "flat" || last->kind == "hills") && last->plain())
    ++last;
  if (last == pieces.rend() || (last->kind != "landing" && last->kind != "pool"))
    return false;
  ++last;
  while (last != pieces.rend() && (last->drop() || last->kind == "flat"))
    ++last;
  return last != pieces.rend() && last->kind == "ramp";
}

float plainShare(const std::vector<Piece>& pieces) {
  float plain = 0, all = 0;
  for (const Piece& piece : pieces) {
    all += piece.length;
    plain += piece.plain() ? piece.length : 0;
  }
  return all > 0 ? plain / all : 0;
}

TEST(TrackVarietyTest, TracksEndAndRunDifferentlyAndNeedADriver) {
  std::map<std::string, std::vector<Piece>> tracks;
  for (const std::string& name : listContent("tracks", ".toml")) {
    std::vector<Piece>& pieces = tracks[name];
    for (const Track::Section& section : Track::load(name).sections)
      pieces.push_back(pieceOf(section));
  }
  ASSERT_EQ(tracks.size(), 78u);

  std::vector<std::string> sameEnding, plainTracks, sharedRuns;
  std::map<std::string, std::string> runs;
  for (const auto& [name, pieces] : tracks) {
    if (endsOnTheUsualJump(pieces))
      sameEnding.push_back(name);
    if (const float share = plainShare(pieces); share > kMostPlainGround)
      plainTracks.push_back(fmt::format("{} {:.0f} %", name, share * 100));
    std::set<std::string> own;
    for (std::size_t first = 0; first + kSharedRun <= pieces.size(); ++first) {
      std::string run;
      for (std::size_t i = first; i < first + kSharedRun; ++i)
        run += pieces[i].figure + " | ";
      if (!own.insert(run).second)
        continue;
      if (const auto [found, added] = runs.emplace(run, name); !added)
        sharedRuns.push_back(fmt::format("{} and {}: {}", found->second, name, run));
    }
  }

  float meanShare = 0;
  for (const auto& [name, pieces] : tracks)
    meanShare += plainShare(pieces) / float(tracks.size());
  fmt::print("{} tracks end on ramp, drop, landing and flat: {}\n", sameEnding.size(), fmt::join(sameEnding, " "));
  fmt::print("{} runs of {} sections are shared\n", sharedRuns.size(), kSharedRun);
  fmt::print("{} tracks are more than {:.0f} % plain ground; {:.0f} % on average\n", plainTracks.size(),
             kMostPlainGround * 100, meanShare * 100);

  EXPECT_LE(int(sameEnding.size()), kMostSameEndings);
  EXPECT_THAT(sharedRuns, testing::IsEmpty());
  EXPECT_THAT(plainTracks, testing::IsEmpty());
}

} // namespace
} // namespace rivet
