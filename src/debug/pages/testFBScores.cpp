/*
 * Sends button presses to FBManager and logs what comes back through its events. Requests return
 * no result here, so apart from the portrait, answers are heard only after Init has subscribed.
 */
#include "debug/pages/testFBScores.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "services/social/FBUserScore.h"

namespace rivet {
namespace {

const char* word(bool flag) { return flag ? "True" : "False"; }

} // namespace

void testFBScores::Init() {
  // Init may be pressed repeatedly; a second subscription would log every answer twice.
  if (!std::exchange(listening_, true)) {
    FBManager::OnInited().add(this, [] { logInfo("Inited"); });
    FBManager::OnLogged().add(this, [](bool logged) { logInfo("Logged {}", word(logged)); });
    logScores(FBManager::OnUserScoresLoaded(), "user scores loaded");
    logScores(FBManager::OnAppScoresLoaded(), "app scores loaded ");
    logScores(FBManager::OnUserScoreSubmited(), "user score submitted ");
  }
  FBManager::Init();
}

void testFBScores::logScores(FBManager::DelUserScoresRequest& event, std::string prefix) {
  // The prefix is copied because the callback outlives this call. The rows are read when the event
  // fires, so they show the list as it is then.
  event.add(this, [prefix](bool success) {
    logInfo("{}{}", prefix, word(success));
    if (success)
      for (const FBManager::Row& row : FBManager::users())
        logInfo("{}", row->ToString());
  });
}

void testFBScores::SubmitScore() { FBManager::SubmitScore(world().random.integer(10, 100)); }

void testFBScores::LoadImage() {
  // Looks through rows already held, so scores must be loaded first. The picture arrives later,
  // through OnImageLoaded.
  const auto me = std::ranges::find_if(FBManager::users(), &FBUserScore::isMe);
  if (me == FBManager::users().end())
    return logInfo("me not found in users");
  (*me)->LoadImage();
}

void testFBScores::OnImageLoaded(const FBManager::Row& row) {
  logInfo("Image loaded");
  rawImage->setBitmap(*row->image);
}

void testFBScores::Post() {
  const std::string text = fmt::format("CONGRATULATIONS! I have reached level {0} playing Rivetmaw!", 3);
  logInfo("posting text:{}", text);
  FBManager::Post(text);
}

} // namespace rivet
