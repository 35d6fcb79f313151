#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rivet::platform {

/// The studio's own promotions, set up by two documents of its configuration service.
class CrossPromotion {
public:
  virtual ~CrossPromotion() = default;

  /// Before `closed`, and only for a rewarded promotion that was watched to its end.
  Event<> rewarded;
  Event<> closed;

  virtual void initialise(const std::string& videoDocument, const std::string& rateDocument) = 0;
  /// How many requests go to other adverts between two promotions.
  virtual int showRate() const = 0;
  virtual bool ready() const = 0;
  virtual void setInterstitial(bool interstitial) = 0;
  /// It is then not ready until the next `load`.
  virtual void show() = 0;
  virtual void load() = 0;
};

CrossPromotion& crossPromotion();

} // namespace rivet::platform
