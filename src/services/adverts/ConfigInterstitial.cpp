/*
 * Fetches a JSON document from the configuration service and copies a switch from it into the
 * settings. Enable() only starts the download; LoadInfo() carries it on over later frames and
 * leaves early, without running the action, if there is no address or no JSON object.
 */
#include "services/adverts/ConfigInterstitial.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/net/Json.h"
#include "platform/ServiceSettings.h"

namespace rivet {

ConfigInterstitial& ConfigInterstitial::instance() {
  if (!current<ConfigInterstitial>())
    current<ConfigInterstitial>() = findComponent<ConfigInterstitial>();
  return lastingInstance<ConfigInterstitial>("_ConfigInterstitial");
}

void ConfigInterstitial::Enable(Action act) { start(LoadInfo(std::move(act))); }

Routine ConfigInterstitial::LoadInfo(Action act) {
  const platform::ServiceSettings& settings = platform::serviceSettings();
  const WebRequest request = platform::serviceRequest(platform::addressOf(
      settings.addresses.configuration, "/admin/project/getconfig/12/90/" + settings.keys.switchToken));
  if (request.url.empty())
    co_return;

  WebReply reply;
  co_await fetch(request, reply);
  const auto document = Json::parse(reply.body);
  if (!document || !document->isObject()) {
    logWarning("No interstitial switch: {}", reply.ok() ? "The reply is not a JSON object" : reply.error);
    co_return;
  }

  // Only the switches are logged: a server may repeat the address, which holds the token.
  for (const Json& member : document->items())
    if (member.key().find("Interstital") != std::string::npos) {
      // Only the number 1 turns the switch on, so 0 and 2 both turn it off. If several keys match,
      // the last one decides.
      progress().settings().InterShowAllTime = member.integer() == 1;
      logInfo("Interstitial switch: {} = {}", member.key(), member.integer().value_or(0));
    }
  // Reached for any JSON object, even one with no matching key.
  if (act)
    act();
}

} // namespace rivet
