/*
 * Converts XML text into a tree of XmlElement and back, and the text of single elements to and
 * from numbers, booleans and dates. pugixml does the parsing; a Reader then copies its nodes and
 * notes the line of each element, so that later failures can name it. Values stay text until a
 * read is called, so a wrong number is reported there and not by parse.
 */
#include "engine/storage/XmlElement.h"

#include "engine/storage/Dates.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rivet {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr std::string_view kNamespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
constexpr std::string_view kDatePattern = "yyyy-MM-ddTHH:mm:ss";
/// No record nests this deep, and a damaged text must not exhaust the stack.
constexpr int kMaxDepth = 32;

class Reader {
public:
  explicit Reader(std::string_view document) : document_(document) {}

  /// Offsets must be asked for in rising order.
  int lineAt(std::ptrdiff_t offset) {
    // Counting resumes where the last call stopped, so all the lines of a document cost one pass
    // over it.
    for (; counted_ < std::min(offset, std::ssize(document_)); ++counted_)
      line_ += document_[std::size_t(counted_)] == '\n';
    return line_;
  }

  XmlElement element(pugi::xml_node node, int depth = 0) {
    // The line is asked for before the children are visited: document order is the rising order
    // that lineAt needs.
    XmlElement result{
        .name = node.name(), .nil = node.attribute("xsi:nil").as_bool(), .line = lineAt(node.offset_debug())};
    for (const pugi::xml_node child : node.children()) {
      // Text split by child elements or CDATA is joined. Elements beyond the depth limit are
      // dropped without an error.
      if (child.type() != pugi::node_element)
        result.text += child.value();
      else if (depth < kMaxDepth)
        result.children.push_back(element(child, depth + 1));
    }
    return result;
  }

private:
  std::string_view document_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

// A bare carriage return would be read back as a line feed, because XML parsers normalize line
// ends; as a character reference it survives.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '\r')
      out += "&#xD;";
    else
      out += c;
  }
}

void appendElement(std::string& out, const XmlElement& element, std::size_t depth) {
  out.append(depth * 2, ' ').append("<").append(element.name);
  if (depth == 0)
    out += kNamespaces;
  if (element.nil)
    out += " xsi:nil=\"true\"";
  if (element.text.empty() && element.children.empty()) {
    out += " />";
    return;
  }
  out += '>';
  appendEscaped(out, element.text);
  for (const XmlElement& child : element.children) {
    out += '\n';
    appendElement(out, child, depth + 1);
  }
  if (!element.children.empty())
    out.append("\n").append(depth * 2, ' ');
  out.append("</").append(element.name).append(">");
}

// from_chars takes no leading plus, so that is cut off first. The whole text must be used up: "12"
// is read, while "12px", an empty text or an int out of range fails.
template <class Number> void readNumber(const XmlElement& element, Number& value) {
  std::string_view digits = element.trimmedText();
  if (digits.starts_with('+'))
    digits.remove_prefix(1);
  const char* end = digits.data() + digits.size();
  if (const auto result = std::from_chars(digits.data(), end, value); result.ec != std::errc() || result.ptr != end)
    element.fail("is not a number that fits");
}

} // namespace

XmlElement XmlElement::parse(std::string_view document) {
  pugi::xml_document tree;
  // Text of blanks alone is kept only where it is all that an element holds: a string of one space
  // survives, indentation between children does not.
  const auto result = tree.load_buffer(document.data(), document.size(),
                                       pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  Reader reader(document);
  if (!result)
    throw XmlError(fmt::format("{}: {}", reader.lineAt(result.offset), result.description()));
  return reader.element(tree.document_element());
}

std::string XmlElement::print() const {
  std::string out(kDeclaration);
  appendElement(out, *this, 0);
  return out;
}

const XmlElement* XmlElement::find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

void XmlElement::write(bool value) { text = value ? "true" : "false"; }
void XmlElement::write(int value) { text = std::to_string(value); }

void XmlElement::write(float value) {
  // The shortest digits that read back as the same float: 1e20 gives "1e+20", which ends as
  // "1E+20".
  text = std::isnan(value) ? "NaN" : fmt::format("{}", value);
  if (std::isinf(value))
    text = value > 0 ? "INF" : "-INF";
  std::ranges::replace(text, 'e', 'E');
}

void XmlElement::write(FineDateTime value) {
  // Rounding down, also before 1970, keeps the fraction from being negative.
  const auto whole = floor<std::chrono::seconds>(value);
  text = formatDate(whole, kDatePattern);
  if (const auto fraction = (value - whole).count(); fraction != 0) {
    // Padded to seven digits, then stripped of closing zeros: 1200000 gives ".12" and 500 gives
    // ".00005".
    text += fmt::format(".{:07}", fraction);
    text.erase(text.find_last_not_of('0') + 1);
  }
}

void XmlElement::read(bool& value) const {
  const std::string_view word = trimmedText();
  value = word == "true" || word == "1";
  if (!value && word != "false" && word != "0")
    fail("is neither true nor false");
}

void XmlElement::read(int& value) const { readNumber(*this, value); }
void XmlElement::read(float& value) const { readNumber(*this, value); }

void XmlElement::read(FineDateTime& value) const {
  constexpr std::size_t kFractionDigits = 7;
  const std::string_view whole = trimmedText();
  const auto date = parseDate(whole.substr(0, kDatePattern.size()), kDatePattern);
  if (!date)
    return;
  value = *date;
  std::string_view rest = whole.substr(kDatePattern.size());
  if (!rest.starts_with('.'))
    return;
  rest.remove_prefix(1);
  std::int64_t ticks = 0;
  // Seven rounds in any case, so that short fractions are scaled: ".12" gives 1200000. The first
  // character that is no digit empties the rest, so ".5Z07" gives 5000000 and the 07 is not taken.
  for (std::size_t digit = 0; digit < kFractionDigits; ++digit) {
    const bool given = digit < rest.size() && rest[digit] >= '0' && rest[digit] <= '9';
    if (!given)
      rest = {};
    ticks = ticks * 10 + (given ? rest[digit] - '0' : 0);
  }
  value += FineDateTime::duration(ticks);
}

void XmlElement::read(DateTime& value) const {
  // Starts from the present value, which therefore stays when the date does not parse.
  FineDateTime fine = value;
  read(fine);
  value = floor<std::chrono::milliseconds>(fine);
}

std::string_view XmlElement::trimmedText() const {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos)
    return {};
  return std::string_view(text).substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

void XmlElement::fail(std::string_view reason) const { throw XmlError(fmt::format("{}: <{}> {}", line, name, reason)); }

} // namespace rivet
