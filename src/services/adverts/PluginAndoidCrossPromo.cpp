/*
 * Shows the studio's own promotions, either when a counter of requests says that their turn has
 * come or as a fallback when asked by force. The plugin's closed and rewarded events come back
 * through CloseCross and RewardSuccess, and each close also schedules the loading of the next
 * promotion.
 */
#include "services/adverts/PluginAndoidCrossPromo.h"

#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "platform/CrossPromotion.h"
#include "platform/ServiceSettings.h"
#include "services/adverts/Slots.h"

namespace rivet {

using platform::crossPromotion;

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() { return lastingInstance<PluginAndoidCrossPromo>("_Cross"); }

std::string PluginAndoidCrossPromo::pluginName() {
  return platform::serviceSettings().identity.studioPrefix + ".promo.Promo";
}

void PluginAndoidCrossPromo::onCreate() {
  crossPromotion().closed.add(this, [this] { InvokeCloseCross(); });
  crossPromotion().rewarded.add(this, [this] { InvokeRewardSuccess(); });
}

void PluginAndoidCrossPromo::Init(const std::string& IDVideo, const std::string& IDPercent) {
  crossPromotion().initialise(IDVideo, IDPercent);
}

void PluginAndoidCrossPromo::Init() {
  const std::string& service = platform::serviceSettings().addresses.configuration;
  Init(platform::addressOf(service, "/admin/project/getconfig/11/46/settings.json"),
       platform::addressOf(service, "/admin/project/getconfig/11/54/settings.json"));
}

int PluginAndoidCrossPromo::ShowRate() const { return crossPromotion().showRate(); }

bool PluginAndoidCrossPromo::IsReady() const { return crossPromotion().ready(); }

void PluginAndoidCrossPromo::Show() {
  if (IsReady())
    crossPromotion().show();
  else
    logError("Dont Load video");
}

// Returns false and changes nothing when no promotion is ready. Otherwise the kind is set first,
// so that it is in place when Show() runs.
bool PluginAndoidCrossPromo::force(bool interstitial) {
  if (!IsReady())
    return false;
  crossPromotion().setInterstitial(interstitial);
  Show();
  return true;
}

bool PluginAndoidCrossPromo::takeTurn() {
  // With a rate of 3 and the counter at 0, three requests are passed over and the fourth is due,
  // which resets the counter. The turn is spent even if the promotion then turns out not to be
  // ready.
  const bool isDue = currentshowRate >= ShowRate();
  currentshowRate = isDue ? 0 : currentshowRate + 1;
  return isDue;
}

void PluginAndoidCrossPromo::InvokeCloseCross(const std::string&) {
  runIfSet(CloseCross);
  start(DelayLoadNewVideo());
}

void PluginAndoidCrossPromo::InvokeRewardSuccess(const std::string&) { runIfSet(RewardSuccess); }

Routine PluginAndoidCrossPromo::DelayLoadNewVideo() {
  co_await waitRealSeconds(1);
  crossPromotion().load();
}

} // namespace rivet
