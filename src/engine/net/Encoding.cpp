/*
 * Turns raw bytes into text for addresses and forms: percent escapes in two styles, and an MD5
 * digest in hexadecimal.
 */
#include "engine/net/Encoding.h"

#include <fmt/core.h>
#include <md5.h>

namespace rivet {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

// For example, "a b&c" becomes "a+b%26c". The cast to an unsigned byte keeps bytes above 127 at
// two digits.
std::string escapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (isUnreserved(c))
      escaped += c;
    else
      escaped += c == ' ' ? "+" : fmt::format("%{:02X}", std::uint8_t(c));
  }
  return escaped;
}

// A blank becomes "%20" here, since '+' stands for itself in a path.
std::string fileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(file).lexically_normal().string())
    url += isUnreserved(c) || c == '/' ? std::string(1, c) : fmt::format("%{:02X}", std::uint8_t(c));
  return url;
}

std::string md5Hex(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace rivet
