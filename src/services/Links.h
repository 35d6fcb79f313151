#pragma once

#include <string>

namespace rivet {

/// The pages outside the game. Their addresses are the [links] of services.toml.
enum class Link { Terms, Privacy, Consent, VideoChannel, SocialPage, PhotoPage, StorePage };

/// Empty while it is not set. The terms and the privacy policy, and the consent window's link to the latter, fall
/// back on the pages that ship with the game.
std::string linkAddress(Link link);

/// In the system's browser. An address that is not set shows a short notice instead.
void openLink(Link link);
void openLink(const std::string& address);

} // namespace rivet
