/*
 * Builds a mailto link to support and hands it to the device to open. The text is the caller's
 * body, a few blank lines, a dashed rule and three lines on the device.
 */
#include "services/SendMail.h"

#include "engine/net/Encoding.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr std::size_t kRuleLength = 39;

} // namespace

void SendMail::EmailUs(const std::string& subject, const std::string& body) {
  const platform::DeviceDescription device = platform::device().describe();
  const std::string text = fmt::format("{}\n\n\n\n\n{}\n{}\n{}\n{}\n", body, std::string(kRuleLength, '-'),
                                       device.model, device.graphics, device.system);
  const std::string& support = platform::serviceSettings().links.supportMail;
  // Without a support address the link is an empty string, and openLink is still called with it.
  platform::device().openLink(
      support.empty() ? ""
                      : fmt::format("mailto:{}?subject={}&body={}", support, MyEscapeURL(subject), MyEscapeURL(text)));
}

std::string SendMail::MyEscapeURL(const std::string& text) {
  std::string escaped;
  // Works on text that escapeUrl has already escaped, so "a+b" at this point becomes "a%20b".
  for (const char c : escapeUrl(text))
    escaped += c == '+' ? "%20" : std::string(1, c);
  return escaped;
}

} // namespace rivet
