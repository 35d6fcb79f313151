/*
 * Writes small records as XML and reads them back, checking the exact text as well as the values.
 * Each record lists its members once in fields(), which serves both writing and reading. The later
 * tests feed in hand-written XML to pin down what the reader forgives and what it reports.
 */
#include "engine/storage/XML.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace rivet {
namespace {

using namespace std::chrono;

struct Part {
  static constexpr std::string_view kXmlName = "Part";
  int size = 3;

  void fields(XmlFields& field) { field("size", size); }
  bool operator==(const Part&) const = default;
};

struct Machine {
  static constexpr std::string_view kXmlName = "Machine";
  std::string name;
  std::string note;
  bool on = false;
  DateTime built{};
  std::vector<float> weights;
  // The list starts with one Part, so reading has to replace the default: the two elements read
  // further down must give two entries, not three.
  std::vector<std::optional<Part>> parts{Part()};

  void fields(XmlFields& field) {
    field("name", name);
    field.unlessEmpty("note", note);
    field("on", on);
    field("built", built);
    field("weights", weights);
    field("parts", parts);
  }
  bool operator==(const Machine&) const = default;
};

TEST(XmlTest, ARecordHasExactlyThisFormAndReadsBack) {
  // The values cover escaping, a fraction of a second (250ms becomes .25), an exponent, an
  // infinity, and an empty optional, which is written as a nil element rather than left out.
  const Machine machine{"a<b & c",     "", true, local_days(2019y / 1 / 14) + 250ms, {0.1f, 1e20f, -INFINITY},
                        {{}, Part{-4}}};
  const std::string text = XML::Serialize(machine);
  EXPECT_EQ(text, R"(<?xml version="1.0" encoding="utf-8"?>
<Machine xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <name>a&lt;b &amp; c</name>
  <on>true</on>
  <built>2019-01-14T00:00:00.25</built>
  <weights>
    <float>0.1</float>
    <float>1E+20</float>
    <float>-INF</float>
  </weights>
  <parts>
    <Part xsi:nil="true" />
    <Part>
      <size>-4</size>
    </Part>
  </parts>
</Machine>)");
  EXPECT_EQ(XML::Deserialize<Machine>(text), machine);
}

struct Stamp {
  static constexpr std::string_view kXmlName = "Stamp";
  FineDateTime at{};
  std::vector<std::optional<std::string>> notes;

  void fields(XmlFields& field) {
    field("at", at);
    field("notes", notes);
  }
};

TEST(XmlTest, ADatesFractionKeepsUpToSevenDigitsAndANilTextStaysNil) {
  // Digits after the seventh are cut, not rounded: .123456789 becomes .1234567. Trailing zeros go,
  // a zero fraction goes with its point, and a Z is dropped without moving the time.
  const std::pair<const char*, const char*> dates[] = {{"00.12345", "00.12345"},       {"00.1234567", "00.1234567"},
                                                       {"00.123456789", "00.1234567"}, {"59.500", "59.5"},
                                                       {"00.0000000", "00"},           {"00.25Z", "00.25"}};
  for (const auto& [given, kept] : dates) {
    const std::string text = fmt::format("<Stamp><at>2019-01-14T00:00:{}</at><notes><string xsi:nil=\"true\"/>"
                                         "<string/></notes></Stamp>",
                                         given);
    const Stamp stamp = XML::Deserialize<Stamp>(text);
    EXPECT_THAT(XML::Serialize(stamp), testing::HasSubstr(fmt::format("<at>2019-01-14T00:00:{}</at>", kept))) << given;
    EXPECT_EQ(stamp.notes, (std::vector<std::optional<std::string>>{std::nullopt, ""}));
  }
  EXPECT_THAT(XML::Serialize(Stamp{.notes = {std::nullopt}}), testing::HasSubstr("<string xsi:nil=\"true\" />"));
}

TEST(XmlTest, FieldsMayBeMissingUnknownOrOutOfOrder) {
  // The "on" nested in the unknown "old" must not reach Machine::on. A padded 1 counts as true,
  // and an unreadable date leaves the default instead of throwing.
  EXPECT_EQ(XML::Deserialize<Machine>("<Machine><parts><Part/><Part/></parts><old><on>0</on></old><on> 1 </on>"
                                      "<built>yesterday</built></Machine>"),
            (Machine{.on = true, .parts = {Part(), Part()}}));
}

TEST(XmlTest, AFaultIsReportedWithItsLine) {
  // Each fault sits on the second line: a wrong root, a word for a number, a number too large for
  // int, and an end tag cut short.
  for (const char* text : {"\n<Engine/>", "<Part>\n<size>big</size></Part>", "<Part>\n<size>9999999999</size></Part>",
                           "<Part>\n<size>1</si"})
    EXPECT_THAT([=] { XML::Deserialize<Part>(text); }, testing::ThrowsMessage<XmlError>(testing::StartsWith("2: ")));
}

} // namespace
} // namespace rivet
