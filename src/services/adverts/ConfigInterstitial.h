#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The remote switch for showing an interstitial on every occasion.
class ConfigInterstitial final : public Component {
public:
  static ConfigInterstitial& instance();

  void Enable(Action act = {});
};

} // namespace rivet
