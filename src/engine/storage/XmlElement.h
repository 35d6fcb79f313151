#pragma once

#include "engine/core/WallClock.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// A text that is not the document it was taken for. The message reads "line: reason".
class XmlError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// An element of a record's document: a value, a nil entry or a list of children. See XML.h for records.
struct XmlElement {
  std::string name;
  std::string text;
  bool nil = false;
  /// Where it was read.
  int line = 0;
  std::vector<XmlElement> children;

  static XmlElement parse(std::string_view document);
  /// As the root of a document, with the declaration and the namespaces.
  std::string print() const;

  const XmlElement* find(std::string_view childName) const;
  XmlElement& add(std::string_view childName) { return children.emplace_back(XmlElement{std::string(childName)}); }

  void write(bool value);
  void write(int value);
  void write(float value);
  void write(const std::string& value) { text = value; }
  /// With as many digits of fraction as it needs, up to seven.
  void write(FineDateTime value);

  void read(bool& value) const;
  void read(int& value) const;
  void read(float& value) const;
  void read(std::string& value) const { value = text; }
  /// A date that does not parse counts as absent. A zone is not applied, and digits of fraction beyond the
  /// seventh are dropped.
  void read(FineDateTime& value) const;
  void read(DateTime& value) const;

  std::string_view trimmedText() const;
  [[noreturn]] void fail(std::string_view reason) const;
};

} // namespace rivet
