#include "services/adverts/AdvertWrapper.h"

#include "app/Singleton.h"
#include "race_ui/NoVideoAvailable.h"

namespace rivet {

AdvertWrapper& AdvertWrapper::instance() { return lastingInstance<AdvertWrapper>("AdvertWrapper"); }

void AdvertWrapper::ShowOstrelleVideo(bool, const std::string&, std::function<void(bool)>, Action onNoVideo) {
  NoVideoAvailable::Show();
  if (onNoVideo)
    onNoVideo();
}

void AdvertWrapper::ShowInterstitial(Action act) {
  if (act)
    act();
}

} // namespace rivet
