/*
 * Loads the service settings in two layers and builds addresses and requests from them. The
 * constructor reads the built-in file into the fields, then lays the data folder's copy over them,
 * so an entry that the copy leaves out keeps its built-in value. serviceRequest then gives each
 * request the resulting time limit and authority.
 */
#include "platform/ServiceSettings.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"

namespace rivet::platform {
namespace {

constexpr const char* kFileName = "services.toml";
/// Far more than the few dozen settings that the player's own copy can hold.
constexpr std::uintmax_t kLargestOwnFile = 1 << 20;

void read(const DataNode& file, ServiceSettings& settings) {
  // The field's present value is the fallback, so a missing table or key changes nothing. This is
  // what lets the same function read both layers. A new setting needs its own line below, or the
  // strict check of the built-in file will reject it.
  const auto take = [&file](std::string_view table, std::string_view key, auto& field) {
    if (const DataNode* entries = file.find(table))
      field = entries->get(key, field);
  };
  take("identity", "bundle", settings.identity.bundle);
  take("identity", "publisherPrefix", settings.identity.publisherPrefix);
  take("identity", "studioPrefix", settings.identity.studioPrefix);
  take("addresses", "configuration", settings.addresses.configuration);
  take("addresses", "offerWall", settings.addresses.offerWall);
  take("addresses", "geolocation", settings.addresses.geolocation);
  take("addresses", "socialGraph", settings.addresses.socialGraph);
  take("links", "studio", settings.links.studio);
  take("links", "consent", settings.links.consent);
  take("links", "videoChannel", settings.links.videoChannel);
  take("links", "socialPage", settings.links.socialPage);
  take("links", "photoPage", settings.links.photoPage);
  take("links", "storePage", settings.links.storePage);
  take("links", "supportMail", settings.links.supportMail);
  take("keys", "analytics", settings.keys.analytics);
  take("keys", "mediation", settings.keys.mediation);
  take("keys", "switchToken", settings.keys.switchToken);
  take("keys", "offerWall", settings.keys.offerWall);
  take("network", "timeLimit", settings.network.timeLimit);
  take("network", "authority", settings.network.authority);
  take("adverts", "videos", settings.adverts.videos);
  take("adverts", "interstitials", settings.adverts.interstitials);
  take("cloud", "folder", settings.cloud.folder);
}

} // namespace

ServiceSettings::ServiceSettings() {
  // The built-in file is ours and read strictly; the player's own copy may come from an older game, so what it
  // misspells is left out.
  const DataNode builtIn = DataNode::load(std::string("config/") + kFileName);
  read(builtIn, *this);
  // Has to follow the reading, since it objects to whatever has not been read by then.
  builtIn.requireAllRead("setting");
  const auto ownFile = world().options.dataDir / kFileName;
  if (const auto text = readFileUpTo(ownFile, kLargestOwnFile)) {
    try {
      // Read into a copy that replaces the settings only when all of it has succeeded. A fault
      // halfway through the file thus leaves the built-in values whole, not a mixture.
      ServiceSettings overridden = *this;
      read(DataNode::parse(*text, ownFile.string()), overridden);
      *this = overridden;
    } catch (const ContentError& error) {
      logWarning("Settings ignored: {}", error.what());
    }
  }
}

ServiceSettings& serviceSettings() { return service<ServiceSettings>(); }

// Takes off one trailing slash, so "base/" and "base" both give "base/items" for the path
// "/items". The path must bring its own leading slash. An empty address gives an empty result, not
// a bare path, so callers can test for it.
std::string addressOf(std::string_view address, std::string_view path) {
  if (address.ends_with('/'))
    address.remove_suffix(1);
  return address.empty() ? std::string() : std::string(address).append(path);
}

// A relative authority is looked up in the data folder; an absolute one replaces that folder, as
// joining paths does. An empty one stays empty and does not turn into the folder itself.
WebRequest serviceRequest(std::string url) {
  const auto& network = serviceSettings().network;
  return {.url = std::move(url),
          .timeLimit = network.timeLimit,
          .authority = network.authority.empty() ? "" : world().options.dataDir / network.authority};
}

} // namespace rivet::platform
