#pragma once

#include "engine/core/Component.h"
#include "platform/AdMediation.h"

namespace rivet {

/// Turns the mediation's events into the slots that AdvertWrapper fills before each request, and falls back on the
/// cross-promotion when the mediation has nothing.
class IronSourceAdsWrapper final : public Component {
public:
  static constexpr std::string_view PREFIXLOG = "Mediation: ";

  static IronSourceAdsWrapper& Instance();
  static const std::string& APPID();

  /// Also raised at once when there is none to show.
  std::function<void(bool)> InterstitialClosed;
  Action RewardAccepted;
  /// Raised once, for a video closed without its reward.
  Action RewardSkip;
  Action AdNotAvailable;
  /// The video was available and did not open.
  Action showFailed;
  /// -1 until configured, then 1 with the player's consent and 0 without.
  int GDPRUse = -1;

  /// The mediation is ready a frame later.
  void InitWrapper();
  void ShowVideo(const std::string& Placement);
  void ShowInterstitial();
  void ShowBaner(platform::BannerPosition pos);
  void DestroyBaner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  static void Log(std::string_view text);

private:
  void onCreate() override;
  Routine SetConfigure();
  void subscribe();
  void GrantedReward();
  void RewardClosed();
  void InterstitialAdClosedEvent();

  bool _complete = false;
  bool _hasRewarded = false;
};

} // namespace rivet
