#include "app/ProgressManager.h"
#include "engine/storage/XML.h"
#include "platform/GameService.h"
#include "platform/ServiceSettings.h"
#include "playtest/Script.h"
#include "services/cloud/CloudProgress.h"

// Steps that prepare what lies outside the game.

namespace rivet::playtest {
namespace {

void noVideos(Session&, Words&) { platform::serviceSettings().adverts.videos = false; }

void noInterstitials(Session&, Words&) { platform::serviceSettings().adverts.interstitials = false; }

/// The progress as it stands, with other coins.
void cloudCoins(Session&, Words& words) {
  CloudProgress copy(progress());
  copy.game.currency = words.integer(0, std::numeric_limits<int>::max());
  platform::gameService().commit({"md"}, XML::Serialize(copy), {}, [](bool written) {
    if (!written)
      throw Failure("the cloud copy could not be written");
  });
}

const Step steps[] = {
    {"given no-videos", noVideos, Step::Anytime},
    {"given no-interstitials", noInterstitials, Step::Anytime},
    {"given cloud-coins", cloudCoins, Step::Anytime},
};

} // namespace
} // namespace rivet::playtest
