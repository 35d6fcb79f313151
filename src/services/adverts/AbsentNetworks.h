#pragma once

#include "app/Singleton.h"
#include "services/adverts/Slots.h"

// Networks that this platform lacks. They keep their interface and have nothing to show, so that no caller needs to
// ask which platform it is on.
namespace rivet {

class AdColonyWrapper final : public Component {
public:
  static AdColonyWrapper& instance() { return lastingInstance<AdColonyWrapper>("AdColonyWrapper"); }

  std::string zoneIDVideo = "zone000000000000000000";
  std::string zoneIDInter = "zone000000000000000000";
  std::string appID = "game000000000000000000";

  void ConfigureAds() const {}
  void Register() const {}
  void RegisterForAdsCallbacks() const {}
  void CallBack() const {}
  void RequestAdVideo() const {}
  void RequestAdInter() const {}
  void PlayAdVideo(const Action& Novideo) const { runIfSet(Novideo); }
  void PlayAdInter(const Action& Novideo) const { runIfSet(Novideo); }
};

class AdMob_Android {
public:
  static AdMob_Android& instance() { return service<AdMob_Android>(); }

  void Init(const std::string& /*bannerId*/, const std::string& /*interstitialId*/) const {}
  void AdMobInit(const std::string& /*bannerUnit*/, const std::string& /*interstitialUnit*/) const {}
  void BannerShow() const {}
  void BannerRefresh() const {}
  void BannerHide() const {}
  void InterstisialLoad() const {}
  void InterstisialShow() const {}
  bool AdMobInterstisialIsLoaded() const { return false; }
};

class AdMob_IOS {
public:
  void InitForTest(const std::vector<std::string>& /*deviceIds*/) const {}
  void BannerShow() const {}
  void BannerHide() const {}
  void InterstisialLoad(const std::string& /*interstitialId*/) const {}
  void InterstisialShow() const {}
};

class UnityADSManager final : public Component {
public:
  std::string gameID = "5926357";

  bool ShowAd(const std::function<void(bool)>& /*onReward*/, bool /*video*/) const { return false; }
  void Empty(bool) const {}
};

} // namespace rivet
