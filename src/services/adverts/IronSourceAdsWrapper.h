#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The advert mediation.
class IronSourceAdsWrapper final : public Component {
public:
  static IronSourceAdsWrapper& Instance();

  void InitWrapper();
};

} // namespace rivet
