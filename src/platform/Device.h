#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rivet::platform {

struct DeviceDescription {
  std::string model, graphics, system;
};

class Device {
public:
  virtual ~Device() = default;

  /// Raised for every link that `openLink` accepts.
  Event<const std::string&> linkOpened;

  virtual DeviceDescription describe() const = 0;
  /// The link to one of the game's own pages, such as "privacy-policy.html", which ship with it.
  virtual std::string pageLink(std::string_view page) const = 0;
  /// Hands an http, https or mailto link, or one from `pageLink`, to the browser or the mail client. Anything else,
  /// such as an address that is not set, shows the player a short notice.
  virtual void openLink(const std::string& link) = 0;
};

Device& device();

} // namespace rivet::platform
