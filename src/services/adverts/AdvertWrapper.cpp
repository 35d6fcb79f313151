/*
 * Runs the requests for rewarded videos and interstitials and chooses between the cross-promotion
 * and the mediation. A request first writes its callbacks into the public slots of
 * IronSourceAdsWrapper and PluginAndoidCrossPromo, then asks one of them to show something, and
 * the outcome comes back through those slots. Because the slots are shared, a new request replaces
 * the callbacks of the one before. Videos wait behind a loading overlay that their callbacks take
 * down again; interstitials use none.
 */
#include "services/adverts/AdvertWrapper.h"

#include "app/Audio.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/NoVideoAvailable.h"
#include "services/adverts/IronSourceAdsWrapper.h"
#include "services/adverts/PluginAndoidCrossPromo.h"
#include "services/adverts/Slots.h"

namespace rivet {
namespace {

constexpr const char* kLoaderName = "LoaderCanvas";
constexpr const char* kLoaderScene = "Loader";
constexpr double kResponseSeconds = 10;
constexpr double kAnswerDelay = 0.5;

} // namespace

AdvertWrapper& AdvertWrapper::instance() { return lastingInstance<AdvertWrapper>("AdvertWrapper"); }

void AdvertWrapper::ShowOstrelleVideo(bool /*oldBool*/, const std::string& oldString, OnVideo onVideoSucess,
                                      Action onNoVideo, const Action& /*onNoVideoSkip*/) {
  // Kept in a member because it is run by other methods after this one has returned.
  pOnNoVideoAction = std::move(onNoVideo);
  videoPending_ = true;
  const auto actionFinish = [this, onVideoSucess](bool b) {
    // The request is closed before the caller hears of it, so a callback that asks for another
    // video does not have its new pending state wiped.
    videoPending_ = false;
    HideLoader();
    Audio::Resume();
    Audio::ResumeBackgroundMusic();
    if (onVideoSucess)
      onVideoSucess(b);
  };

  // The slots have to be filled before the loader routine reaches ShowVideo, which can raise
  // AdNotAvailable within the call.
  IronSourceAdsWrapper& mediation = IronSourceAdsWrapper::Instance();
  mediation.RewardAccepted = [actionFinish] { actionFinish(true); };
  mediation.AdNotAvailable = [this] { answerNoVideo(); };
  mediation.RewardSkip = mediation.showFailed = [this] { endWithoutReward(); };

  PluginAndoidCrossPromo& promotion = PluginAndoidCrossPromo::Instance();
  promotion.RewardSuccess = mediation.RewardAccepted;
  promotion.CloseCross = [this] {
    logInfo("close cross promo");
    // Left up, the loader would cover the game with nothing to take it down.
    endWithoutReward();
  };

  // What the callbacks hold goes with its scene, so a request does not outlast that.
  start(StartLoader([this, oldString, scene = Handle(scenes().main())] {
    // ShowRewardShowRate counts the request as well as answering it, so it is asked once. When it
    // returns false the mediation gets the request, and may still fall back on a promotion.
    if (!scene)
      endWithoutReward();
    else if (PluginAndoidCrossPromo::Instance().ShowRewardShowRate())
      logInfo("show cross promo show rate");
    else
      IronSourceAdsWrapper::Instance().ShowVideo(oldString);
  }));
}

void AdvertWrapper::answerNoVideo() {
  videoPending_ = false;
  HideLoader();
  NoVideoAvailable::Show();
  runIfSet(pOnNoVideoAction);
}

void AdvertWrapper::endWithoutReward() {
  videoPending_ = false;
  HideLoader();
  Audio::ResumeBackgroundMusic();
}

// The action goes into several slots because the advert can end in several ways: CloseCross serves
// a promotion, whether it came by turn or as the mediation's fallback, and InterstitialClosed
// serves the mediation.
void AdvertWrapper::ShowInterstitial(const Action& act) {
  PluginAndoidCrossPromo& promotion = PluginAndoidCrossPromo::Instance();
  promotion.CloseCross = act;
  if (promotion.ShowInterShowRate()) {
    logInfo("show cross promo show rate");
    return;
  }
  logInfo("IronSourceAdsWrapper show");
  IronSourceAdsWrapper& mediation = IronSourceAdsWrapper::Instance();
  mediation.RewardSkip = act;
  mediation.InterstitialClosed = [act](bool) { runIfSet(act); };
  mediation.ShowInterstitial();
}

void AdvertWrapper::HideLoader() {
  // The handle may be empty while an overlay exists, so it is looked up by name before giving up.
  if (!loader)
    loader = findObject(kLoaderName);
  if (loader)
    loader->setActive(false);
}

Routine AdvertWrapper::StartLoader(Action call, float /*timeout*/) {
  if (loader)
    loader->setActive(true);
  else
    co_await StartLoader(); // each scene brings its own overlay in, shown, on the first request made there
  co_await nextFrame();
  call();
}

Routine AdvertWrapper::StartLoader() {
  if (!scenes().isLoaded(kLoaderScene))
    scenes().load(kLoaderScene, LoadMode::Additive);
  co_await nextFrame();
  loader = findObject(kLoaderName);
}

Routine AdvertWrapper::WaitForAdvertResponse() {
  // Counted in real seconds, so that a stopped game clock does not hold up the end of the wait.
  co_await waitRealSeconds(kResponseSeconds);
  HideLoader();
  requestIsInProgress = false;
  AdvertRevive = false;
  runIfSet(pOnNoVideoAction);
  InterfaceModel::releaseTime();
}

Routine AdvertWrapper::wait(OnVideo onVideoSucess, bool b) {
  co_await waitSeconds(kAnswerDelay);
  runIfSet(onVideoSucess, b);
}

void AdvertWrapper::OstrelleVideoIsNotAvailable(const Action& onNoVideo) {
  InterfaceModel::releaseTime();
  runIfSet(onNoVideo);
}

} // namespace rivet
