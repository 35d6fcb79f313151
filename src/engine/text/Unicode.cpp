#include "engine/text/Unicode.h"

#include <bit>

namespace rivet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// Japanese and Chinese keep these off the start of a line: closing marks, small kana, the prolonged sound mark and
/// the iteration marks.
constexpr std::u32string_view kNeverBeginsLine = U" 、。，．！？：；）」』】》〉〕］｝…‥・ー～％ぁぃぅぇぉっゃゅょゎゕ"
                                                 U"ゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々ゝゞヽヾ"
                                                 U"ｧｨｩｪｫｬｭｮｯｰﾞﾟ,.!?:;)]}%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【《〈〔［｛([{";

bool within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

/// Korean is left out: it has spaces, and wraps at them.
bool writtenWithoutSpaces(char32_t c) {
  return within(c, 0x3000, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0x3400, 0x9FFF) ||
         within(c, 0xF900, 0xFAFF) || within(c, 0xFF00, 0xFFEF);
}

/// A run of katakana is one word, a borrowed one most often; the middle dot divides the words of a compound.
bool katakana(char32_t c) {
  return (within(c, 0x30A1, 0x30FF) && c != U'・') || within(c, 0x31F0, 0x31FF) || within(c, 0xFF66, 0xFF9F);
}

char32_t toCapital(char32_t c) {
  if (within(c, 'a', 'z') || (within(c, U'à', U'þ') && c != U'÷') || within(c, U'а', U'я'))
    return c - 0x20;
  if (within(c, U'ѐ', U'џ'))
    return c - 0x50;
  if (c == U'ı')
    return 'I';
  // In these blocks each capital is followed by its small letter.
  if (within(c, U'Ā', U'ķ') || within(c, U'Ŋ', U'ŷ') || within(c, U'Ґ', U'ґ'))
    return c - c % 2;
  if (within(c, U'Ĺ', U'ň') || within(c, U'Ź', U'ž'))
    return c - (c + 1) % 2;
  return c;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
      character = character << 6 | (text[i++] & 0x3F);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += whole ? character : kReplacement;
  }
  return decoded;
}

std::u32string toCapitals(std::u32string_view text, bool turkish) {
  std::u32string capitals;
  for (const char32_t c : text) {
    if (c == U'ß')
      capitals += U"SS";
    else
      capitals += turkish && c == 'i' ? U'İ' : toCapital(c);
  }
  return capitals;
}

bool splitsWord(char32_t before, char32_t after) {
  return kNeverBeginsLine.find(after) != kNeverBeginsLine.npos || kNeverEndsLine.find(before) != kNeverEndsLine.npos ||
         (katakana(before) && katakana(after));
}

bool canBreakBetween(char32_t before, char32_t after) {
  if (splitsWord(before, after))
    return false;
  return before == ' ' || (before == '-' && !within(after, '0', '9')) || writtenWithoutSpaces(before) ||
         writtenWithoutSpaces(after);
}

} // namespace rivet
