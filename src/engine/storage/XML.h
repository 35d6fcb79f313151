#pragma once

#include "engine/storage/XmlElement.h"

#include <algorithm>
#include <optional>
#include <span>

namespace rivet {

/// A plain record names its fields once, and that list drives both reading and writing:
///
///     struct Score {
///       static constexpr std::string_view kXmlName = "Score";
///       int points = 0;
///       void fields(XmlFields& field) { field("points", points); }
///     };
///
/// A field is a bool, int, float, std::string, DateTime, record, enumeration, std::vector or std::optional.
/// An enumeration counts from 0 and has a function `std::span<const std::string_view> memberNames(E)` beside it.
/// `fields` is also called to write, and so must do nothing but list.
class XmlFields {
public:
  template <class T> void operator()(std::string_view name, T& field) {
    if (target_)
      write(target_->add(name), field);
    else if (const XmlElement* element = source_->find(name))
      read(*element, field);
  }

  /// Left out of the document while it is empty.
  template <class T> void unlessEmpty(std::string_view name, T& field) {
    if (!target_ || field != T())
      (*this)(name, field);
  }

private:
  friend class XML;

  template <class T> static std::string nameOf(const T*) { return std::string(T::kXmlName); }
  template <class T> static std::string nameOf(const std::optional<T>*) { return entryName<T>(); }
  template <class T> static std::string nameOf(const std::vector<T>*) { return "ArrayOf" + entryName<T>(); }
  static std::string nameOf(const bool*) { return "boolean"; }
  static std::string nameOf(const int*) { return "int"; }
  static std::string nameOf(const float*) { return "float"; }
  static std::string nameOf(const std::string*) { return "string"; }
  template <class T> static std::string entryName() { return nameOf(static_cast<const T*>(nullptr)); }

  template <class T> static void write(XmlElement& element, const T& value) {
    if constexpr (std::is_enum_v<T>)
      element.text = memberNames(value)[std::size_t(value)];
    else if constexpr (requires { element.write(value); })
      element.write(value);
    else {
      XmlFields writer(nullptr, &element);
      const_cast<T&>(value).fields(writer);
    }
  }
  template <class T> static void write(XmlElement& element, const std::optional<T>& value) {
    element.nil = !value;
    if (value)
      write(element, *value);
  }
  template <class T> static void write(XmlElement& element, const std::vector<T>& entries) {
    const std::string name = entryName<T>();
    for (const T& entry : entries)
      write(element.add(name), entry);
  }

  /// Nil leaves a value that cannot be empty at its default.
  template <class T> static void read(const XmlElement& element, T& value) {
    if (element.nil)
      return;
    if constexpr (std::is_enum_v<T>) {
      const std::span<const std::string_view> names = memberNames(value);
      const auto found = std::ranges::find(names, element.trimmedText());
      if (found == names.end())
        element.fail("has an unknown value");
      value = T(found - names.begin());
    } else if constexpr (requires { element.read(value); })
      element.read(value);
    else {
      XmlFields reader(&element, nullptr);
      value.fields(reader);
    }
  }
  template <class T> static void read(const XmlElement& element, std::optional<T>& value) {
    value.reset();
    if (!element.nil)
      read(element, value.emplace());
  }
  template <class T> static void read(const XmlElement& element, std::vector<T>& entries) {
    if (element.nil)
      return;
    const std::string name = entryName<T>();
    entries.clear();
    for (const XmlElement& child : element.children)
      if (child.name == name) {
        T entry{};
        read(child, entry);
        entries.push_back(std::move(entry));
      }
  }

  XmlFields(const XmlElement* source, XmlElement* target) : source_(source), target_(target) {}

  const XmlElement* source_;
  XmlElement* target_;
};

/// A record, or a std::vector of records, to and from the text of a document.
class XML {
public:
  template <class T> static std::string Serialize(const T& value) {
    XmlElement root{XmlFields::entryName<T>()};
    XmlFields::write(root, value);
    return root.print();
  }

  /// Fields come in any order; missing ones keep their defaults and unknown ones are skipped. Throws XmlError.
  template <class T> static T Deserialize(std::string_view text) {
    const XmlElement root = XmlElement::parse(text);
    if (const std::string expected = XmlFields::entryName<T>(); root.name != expected)
      root.fail("should be <" + expected + ">");
    T value{};
    XmlFields::read(root, value);
    return value;
  }
};

} // namespace rivet
