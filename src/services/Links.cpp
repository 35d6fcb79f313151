/*
 * Turns a Link into an address taken from the service settings and hands it to the device to open.
 * Terms and privacy go through studioPage, which has a local page to fall back on.
 */
#include "services/Links.h"

#include "platform/Device.h"
#include "platform/ServiceSettings.h"

namespace rivet {

namespace {

/// The studio's page, else the copy that ships with the game.
std::string studioPage(std::string_view path, std::string_view ownPage) {
  const std::string address = platform::addressOf(platform::serviceSettings().links.studio, path);
  return address.empty() ? platform::device().pageLink(ownPage) : address;
}

} // namespace

std::string linkAddress(Link link) {
  const auto& links = platform::serviceSettings().links;
  switch (link) {
  case Link::Terms:
    return studioPage("/terms-of-service/", "terms-of-service.html");
  case Link::Privacy:
    return studioPage("/privacy-policy/", "privacy-policy.html");
  case Link::Consent:
    // Without an address of its own, consent takes the whole privacy route, including its
    // fallback.
    return links.consent.empty() ? linkAddress(Link::Privacy) : links.consent;
  case Link::VideoChannel:
    return links.videoChannel;
  case Link::SocialPage:
    return links.socialPage;
  case Link::PhotoPage:
    return links.photoPage;
  case Link::StorePage:
    return links.storePage;
  }
  // Reached only by a value outside the enumeration, which counts as not set.
  return {};
}

void openLink(Link link) { openLink(linkAddress(link)); }

void openLink(const std::string& address) { platform::device().openLink(address); }

} // namespace rivet
