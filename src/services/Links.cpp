#include "services/Links.h"

#include "platform/Device.h"
#include "platform/ServiceSettings.h"

namespace rivet {

std::string linkAddress(Link link) {
  const auto& links = platform::serviceSettings().links;
  switch (link) {
  case Link::Terms:
    return platform::addressOf(links.studio, "/terms-of-service/");
  case Link::Privacy:
    return platform::addressOf(links.studio, "/privacy-policy/");
  case Link::Consent:
    return links.consent;
  case Link::VideoChannel:
    return links.videoChannel;
  case Link::SocialPage:
    return links.socialPage;
  case Link::PhotoPage:
    return links.photoPage;
  case Link::StorePage:
    return links.storePage;
  }
  return {};
}

void openLink(Link link) { openLink(linkAddress(link)); }

void openLink(const std::string& address) { platform::device().openLink(address); }

} // namespace rivet
