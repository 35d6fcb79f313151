#pragma once

#include "engine/core/World.h"
#include "services/adverts/AdsSettings.h"

namespace rivet {

/// The older advertising networks, which this platform lacks: nothing is ever cached and no callback runs.
class AdsWrapper {
public:
  static AdsWrapper& instance() { return service<AdsWrapper>(); }

  void InitChartboost() const {}
  bool ChartboostIsInited() const { return false; }
  bool ChartboostHasCachedInterstitial(const std::string& /*location*/) const { return false; }
  bool ChartboostHasCachedRewardedVideo(const std::string& /*location*/ = {}) const { return false; }
  bool ChartboostHasCachedMoreApps(const std::string& /*location*/ = {}) const { return false; }
  void ChartboostShowInterstitial(const std::string& /*location*/, const Action& /*onBegin*/,
                                  const Action& /*onClose*/) const {}
  void ChartboostShowRewardedVideo(const std::string& /*location*/,
                                   const std::function<void(const std::string&, int)>& /*onFinish*/,
                                   const std::function<void(const std::string&)>& /*onComplete*/) const {}
  void ChartboostShowMoreApps(const std::string& /*location*/ = {}) const {}
  void ChartboostCacheInterstitial(const std::string& /*location*/ = {}) const {}
  void ChartboostCacheMoreApps(const std::string& /*location*/) const {}

  void AdMobInit() const { AdsSettings::Instance(); }
  void AdMobBannerShow() const {}
  void AdMobBannerRefresh() const {}
  void AdMobBannerHide() const {}
  void AdMobInterstisialLoad() const {}
  void AdMobInterstisialShow() const {}
};

} // namespace rivet
