#include "services/adverts/ConfigInterstitial.h"

#include "app/Singleton.h"

namespace rivet {

ConfigInterstitial& ConfigInterstitial::instance() {
  return lastingInstance<ConfigInterstitial>("_ConfigInterstitial");
}

void ConfigInterstitial::Enable(Action) {}

} // namespace rivet
