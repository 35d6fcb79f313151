#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Downloads the studio's switch for an interstitial after every race into `Settings::InterShowAllTime`.
class ConfigInterstitial final : public Component {
public:
  static ConfigInterstitial& instance();

  /// `act` runs only if a document arrived. Anything else leaves the switch as it is stored.
  void Enable(Action act = {});

private:
  static Routine LoadInfo(Action act);
};

} // namespace rivet
