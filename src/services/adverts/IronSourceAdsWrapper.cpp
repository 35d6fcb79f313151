/*
 * Passes requests for videos, interstitials and banners to the mediation and reports the results
 * through callback slots. InitWrapper() starts the set-up, which subscribes to the mediation's
 * events, passes on the player's consent and loads an interstitial. After that an event runs
 * whatever its slot holds at that moment, so callers fill the slots before they ask for an advert.
 * The callback for a missing advert runs only when the cross-promotion has nothing either.
 */
#include "services/adverts/IronSourceAdsWrapper.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "services/adverts/PluginAndoidCrossPromo.h"
#include "services/adverts/Slots.h"

namespace rivet {

using platform::adMediation;

IronSourceAdsWrapper& IronSourceAdsWrapper::Instance() {
  return lastingInstance<IronSourceAdsWrapper>("IronSourceAdsWrapper");
}

const std::string& IronSourceAdsWrapper::APPID() { return platform::serviceSettings().keys.mediation; }

void IronSourceAdsWrapper::Log(std::string_view text) { logInfo("{}{}", PREFIXLOG, text); }

void IronSourceAdsWrapper::onCreate() {
  // The mediation is paused while the game is out of focus: focused false gives setPaused(true).
  world().focusChanged.add(this, [](bool focused) {
    Log(focused ? "PauseFalse" : "PauseTrue");
    adMediation().setPaused(!focused);
  });
}

void IronSourceAdsWrapper::InitWrapper() { start(SetConfigure()); }

Routine IronSourceAdsWrapper::SetConfigure() {
  co_await nextFrame();
  // A second start must not have every reward paid twice.
  if (GDPRUse < 0)
    subscribe();
  // Only the stored text "1" counts as consent; an empty or different one gives 0. Either value
  // also ends the negative state tested above, which is what keeps a later start from subscribing
  // again.
  GDPRUse = progress().settings().GDPRads == "1" ? 1 : 0;
  adMediation().initialise(APPID());
  adMediation().validateIntegration();
  adMediation().setConsent(GDPRUse == 1);
  adMediation().setNetworkTracking(true);
  adMediation().setAdapterDebugging(true);
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void IronSourceAdsWrapper::subscribe() {
  platform::AdMediation& mediation = adMediation();
  mediation.videoOpened.add(this, [] { Log("RewardedVideoAdOpenedEvent"); });
  mediation.videoClicked.add(this, [] { Log("RewardedVideoAdClickedEvent"); });
  mediation.videoStarted.add(this, [] { Log("RewardedVideoAdStartedEvent"); });
  mediation.videoEnded.add(this, [] { Log("RewardedVideoAdEndedEvent"); });
  mediation.videoShowFailed.add(this, [this] {
    Log("RewardedVideoAdShowFailedEvent");
    runIfSet(showFailed);
  });
  // The reward and the close arrive as separate events, and _complete links them.
  mediation.videoRewarded.add(this, &IronSourceAdsWrapper::GrantedReward);
  mediation.videoClosed.add(this, &IronSourceAdsWrapper::RewardClosed);
  mediation.videoAvailabilityChanged.add(this, [this](bool available) { _hasRewarded = available; });
  mediation.interstitialClosed.add(this, &IronSourceAdsWrapper::InterstitialAdClosedEvent);
}

void IronSourceAdsWrapper::ShowVideo(const std::string& Placement) {
  if (adMediation().videoAvailable()) {
    adMediation().showVideo(Placement);
  } else if (PluginAndoidCrossPromo::Instance().ShowRewardForce()) {
    Log("show cross promo force");
  } else {
    // Runs within the call, so the caller may get its answer before ShowVideo returns.
    runIfSet(AdNotAvailable);
    Log(" not Show crosspromo video because time scale 0");
  }
}

void IronSourceAdsWrapper::ShowInterstitial() {
  if (adMediation().interstitialReady())
    adMediation().showInterstitial();
  else if (PluginAndoidCrossPromo::Instance().ShowInterForce())
    Log("show cross promo force");
  else
    runIfSet(InterstitialClosed, true);
}

void IronSourceAdsWrapper::ShowBaner(platform::BannerPosition pos) { adMediation().loadBanner(pos); }

void IronSourceAdsWrapper::DestroyBaner() { adMediation().removeBanner(); }

void IronSourceAdsWrapper::RequestInterstitial() {
  Log("Need to request interstitial");
  adMediation().loadInterstitial();
}

void IronSourceAdsWrapper::RequestRewardBasedVideo() { Log("Need to request reward"); }

void IronSourceAdsWrapper::GrantedReward() {
  Log("Reward Granted");
  // Set before the callback and kept for RewardClosed(), which would otherwise take the end of a
  // paid video for a skip.
  _complete = true;
  runIfSet(RewardAccepted);
}

void IronSourceAdsWrapper::RewardClosed() {
  // Reads the flag and clears it in one step. A close after a reward stops here and leaves false
  // for the next video; a close without one goes on to the skip.
  if (std::exchange(_complete, false))
    return;
  // The slot is emptied before its callback runs. Clearing it afterwards would wipe whatever a new
  // request made by that callback had put there.
  runIfSet(std::exchange(RewardSkip, {}));
  Log("Reward closed");
}

void IronSourceAdsWrapper::InterstitialAdClosedEvent() { runIfSet(InterstitialClosed, true); }

} // namespace rivet
