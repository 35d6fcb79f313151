/*
 * Stands in for an advert network on the desktop by showing its own screens and raising the events
 * that a network would. A non-empty key given to initialise switches everything on, and the
 * settings can still turn off videos and interstitials separately. Each video request ends either
 * in videoShowFailed or in videoClosed, with the reward raised just before the latter if the video
 * was watched.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/AdMediation.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/Screens.h"

namespace rivet::platform {
namespace {

/// Shows promotions made of the game's own art. It has no network and keeps nothing about the player, so consent
/// and tracking have nothing to switch.
class DesktopAdMediation final : public AdMediation {
public:
  void initialise(const std::string& applicationKey) override {
    initialised_ = !applicationKey.empty();
    // Raised at every call, even if the answer is the same as before.
    videoAvailabilityChanged(videoAvailable());
  }

  void validateIntegration() override {
    if (!initialised_)
      logWarning("No adverts: the mediation key is not set");
  }

  void setConsent(bool) override {}
  void setNetworkTracking(bool) override {}
  void setAdapterDebugging(bool on) override { debugging_ = on; }
  void setPaused(bool) override {}

  bool videoAvailable() const override { return initialised_ && serviceSettings().adverts.videos; }

  void showVideo(const std::string& placement) override {
    if (debugging_)
      logInfo("Video asked for by {}", placement);
    const auto onClosed = [this](bool watched) {
      if (watched) {
        videoEnded();
        videoRewarded();
      }
      videoClosed();
    };
    // The screen may refuse as well, by returning false, so opened and started are raised only
    // after it has accepted.
    if (videoAvailable() && showVideoAd({}, onClosed, [this] { videoClicked(); })) {
      videoOpened();
      videoStarted();
    } else {
      videoShowFailed();
    }
  }

  /// After the first request, another is always at hand.
  void loadInterstitial() override { interstitialLoaded_ = initialised_; }

  bool interstitialReady() const override {
    return interstitialLoaded_ && serviceSettings().adverts.interstitials && !SystemScreen::showing();
  }

  // When none is ready this does nothing and raises no event, so a caller that waits for
  // interstitialClosed must ask interstitialReady first.
  void showInterstitial() override {
    if (interstitialReady())
      showInterstitialAd({}, [this](bool) { interstitialClosed(); });
  }

  void loadBanner(BannerPosition position) override {
    // Comes before the check of the key, so an old banner goes even if no new one follows, and two
    // never stand together.
    removeBanner();
    if (initialised_)
      banner_ = addBannerAd(position);
  }

  void removeBanner() override {
    if (banner_)
      banner_->destroy();
  }

private:
  Handle<Object> banner_;
  bool initialised_ = false;
  bool interstitialLoaded_ = false;
  bool debugging_ = false;
};

} // namespace

AdMediation& adMediation() { return service<DesktopAdMediation>(); }

} // namespace rivet::platform
