#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rivet::platform {

enum class BannerPosition { Top, Bottom };

/// Rewarded videos, interstitials and banners. Nothing is available before `initialise`.
class AdMediation {
public:
  virtual ~AdMediation() = default;

  Event<> videoOpened, videoClicked, videoStarted, videoEnded;
  /// In place of all the others, when a video was asked for and cannot be shown.
  Event<> videoShowFailed;
  /// Before `videoClosed`, and only if the video was watched to its end.
  Event<> videoRewarded;
  Event<> videoClosed;
  Event<bool> videoAvailabilityChanged;
  /// Follows every interstitial that was shown.
  Event<> interstitialClosed;

  virtual void initialise(const std::string& applicationKey) = 0;
  /// Logs what is wrong with the set-up.
  virtual void validateIntegration() = 0;
  virtual void setConsent(bool personalised) = 0;
  virtual void setNetworkTracking(bool on) = 0;
  virtual void setAdapterDebugging(bool on) = 0;
  virtual void setPaused(bool paused) = 0;

  virtual bool videoAvailable() const = 0;
  virtual void showVideo(const std::string& placement) = 0;

  virtual void loadInterstitial() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  /// In the size that suits the screen.
  virtual void loadBanner(BannerPosition position) = 0;
  virtual void removeBanner() = 0;
};

AdMediation& adMediation();

} // namespace rivet::platform
