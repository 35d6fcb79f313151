#pragma once

#include <string>

namespace rivet {

class SendMail {
public:
  /// Opens the mail client on a mail to support, with the device's description below `body`.
  static void EmailUs(const std::string& subject, const std::string& body);
  /// A mail client reads '+' as itself, so a blank has to be "%20".
  static std::string MyEscapeURL(const std::string& text);
};

} // namespace rivet
