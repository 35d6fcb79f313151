#include "engine/net/Encoding.h"

#include <fmt/core.h>
#include <md5.h>

#include <charconv>

namespace rivet {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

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

std::string unescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t byte = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
      plain += char(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::string md5Hex(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace rivet
