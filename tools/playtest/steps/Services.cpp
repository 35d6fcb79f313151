/*
 * Sets up the adverts, the cloud copy and the offer wall that the game will meet. The steps write
 * straight to the service settings and shared instances. Unlike the `given` steps for the save,
 * they neither check whether the session has started nor call `SaveAll`.
 */
#include "app/ProgressManager.h"
#include "engine/storage/XML.h"
#include "platform/GameService.h"
#include "platform/ServiceSettings.h"
#include "playtest/Script.h"
#include "services/cloud/CloudProgress.h"
#include "services/offerwall/GameKeys.h"
#include "services/offerwall/LoadConfigOfferwalls.h"
#include "services/offerwall/Offerwalls.h"

// Steps that prepare what lies outside the game.

namespace rivet::playtest {
namespace {

void noVideos(Session&, Words&) { platform::serviceSettings().adverts.videos = false; }

void noInterstitials(Session&, Words&) { platform::serviceSettings().adverts.interstitials = false; }

/// The progress as it stands, with other coins.
void cloudCoins(Session&, Words& words) {
  // The coins are changed in a separate `CloudProgress`, so the cloud and the local progress can
  // differ. Steps that shape the progress come first if the cloud is to hold their result.
  CloudProgress copy(progress());
  copy.game.currency = words.integer(0, std::numeric_limits<int>::max());
  platform::gameService().commit({"md"}, XML::Serialize(copy), {}, [](bool written) {
    if (!written)
      throw Failure("the cloud copy could not be written");
  });
}

/// As left by an earlier visit to the offer wall: a task in each state.
void offers(Session&, Words&) {
  const auto task = [](const char* key, const char* name, const char* title, int coins) {
    return LoadConfigOfferwalls::ConditionsForGame{key, name, title, {{ownGameKey(), {{"coins", coins}}}}};
  };
  LoadConfigOfferwalls::instance().otherGame = {
      {"SKYBARGE",
       {task("condition1", "First flight", "Deliver your first cargo", 500),
        task("condition2", "Storm rider", "Cross the thunder belt", 1500)}},
      {"DEEPDRILL", {task("condition1", "Rock bottom", "Reach a depth of 1000 metres", 2500)}}};
  // Flying has reached 2 and the storm task 1, while DEEPDRILL has no entry at all, which gives
  // the third state. The keys must match those in `otherGame` above.
  Offerwalls::instance().offerwalls = {{"SKYBARGE", {{"condition1", 2}, {"condition2", 1}}}};
}

const Step steps[] = {
    {"given offers", offers, Step::Anytime},
    {"given no-videos", noVideos, Step::Anytime},
    {"given no-interstitials", noInterstitials, Step::Anytime},
    {"given cloud-coins", cloudCoins, Step::Anytime},
};

} // namespace
} // namespace rivet::playtest
