#pragma once

#include "app/Singleton.h"
#include "engine/core/Log.h"

namespace rivet {

/// The cross-promotion bridge of the other phone platform. Here it never has a video.
class VelbrinCPWrapperIOS final : public Component {
public:
  static VelbrinCPWrapperIOS& Instance() { return lastingInstance<VelbrinCPWrapperIOS>("__VelbrinCPWrapper"); }

  Event<> OnAdClosed;
  Event<const std::string&> OnDownloadBtn;
  Event<> OnRewardGranted;

  void Init(const std::string& /*config*/, const std::string& /*percents*/) const {}
  void RequestVideo() const {}
  void ShowRewardAd() const {}
  void ShowInterstitial() const {}
  bool VideoIsReady() const { return false; }
  bool VideoShowRateReady() const { return false; }

  // The plugin's reports.
  void VelbrinCPClosedAd(const std::string&) const {
    logInfo("VelbrinCP: Ad closed");
    OnAdClosed();
  }
  void VelbrinCPDownloadBtnPressed(const std::string& text) const {
    logInfo("VelbrinCP: Download Btn");
    OnDownloadBtn(text);
  }
  void VelbrinCPRewardGranted(const std::string&) const {
    logInfo("VelbrinCP: Reward granted");
    OnRewardGranted();
  }
};

} // namespace rivet
