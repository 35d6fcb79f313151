#include "services/adverts/IronSourceAdsWrapper.h"

#include "app/Singleton.h"

namespace rivet {

IronSourceAdsWrapper& IronSourceAdsWrapper::Instance() {
  return lastingInstance<IronSourceAdsWrapper>("IronSourceAdsWrapper");
}

void IronSourceAdsWrapper::InitWrapper() {}

} // namespace rivet
