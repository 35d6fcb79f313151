#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The one entry point for adverts. Ask for rewarded videos through GameManager.
class AdvertWrapper final : public Component {
public:
  static AdvertWrapper& instance();

  void Init() {}
  /// `onSuccess` gets true after the reward; with nothing to show, the no-video popup opens and `onNoVideo` runs.
  void ShowOstrelleVideo(bool showNoVideo, const std::string& placement, std::function<void(bool)> onSuccess,
                         Action onNoVideo);
  /// `act` runs once: when the advert is closed, or at once when there is none.
  void ShowInterstitial(Action act);
};

} // namespace rivet
