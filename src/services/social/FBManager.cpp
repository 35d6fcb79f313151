/*
 * Keeps the score tables in one shared state and applies the score rules to them. Rows enter
 * through `add`, and `SubmitScore` then changes the player's own row among them.
 */
#include "services/social/FBManager.h"

#include "app/ProgressManager.h"
#include "services/OpenLevels.h"
#include "services/social/FBUserScore.h"

namespace rivet {
namespace {

constexpr int kScoredLocations = 4;
constexpr int kScorePerLocation = 100;
/// Once a score has passed this, no other is taken.
constexpr int kFinalScore = 500;

} // namespace

FBManager::State& FBManager::state() { return service<State>(); }

// Later locations replace earlier ones: with 5 open levels in location 2 and none beyond, the
// result is 205. With nothing open it is 101.
int FBManager::GetLastAvailableScore() {
  int score = kScorePerLocation + 1;
  for (int location = 1; location <= kScoredLocations; ++location)
    if (const int open = countOpenStoryLevels(progress().levels(), location); open > 0)
      score = kScorePerLocation * location + open;
  return score;
}

void FBManager::SubmitScore(int score) {
  State& tables = state();
  if (tables.lastSubmitted > kFinalScore)
    return;
  tables.lastSubmitted = score;
  const auto found = std::ranges::find_if(tables.users, &FBUserScore::isMe);
  if (found == tables.users.end())
    return;
  FBUserScore& me = **found;
  if (me.Score < score) {
    tables.overtaken.clear();
    for (const Row& user : tables.users)
      if (!user->isMe() && user->Score == me.Score)
        tables.overtaken.push_back(user);
  }
  // Set after the loop above, which still compares with the old score. A lower score is stored
  // too, but leaves the overtaken list as it was.
  me.Score = score;
}

// Both maps take the new row, while a user already in `users` keeps the old row, with its picture,
// and gets just the new score.
void FBManager::add(const Row& row) {
  State& tables = state();
  tables.byApplication[row->AppID] = row;
  tables.byUser[row->UserID] = row;
  const auto known = std::ranges::find(tables.users, row->UserID, &FBUserScore::UserID);
  if (known == tables.users.end())
    tables.users.push_back(row);
  else
    (*known)->Score = row->Score;
}

} // namespace rivet
