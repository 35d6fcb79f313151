#pragma once

#include "engine/core/Object.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace rivet {

// A cast from a component to another class walks the component's whole family of classes, which is slow when it is
// made for every component of many objects in a frame, as the layout and the contact notices do.

/// `Object::get` for a final class: with no kind below it, a look at each component's exact type answers.
template <class T> T* getExact(const Object& object) {
  static_assert(std::is_final_v<T>, "a class that others derive from is found with Object::get");
  for (const auto& component : object.components())
    if (typeid(*component) == typeid(T))
      return static_cast<T*>(component.get());
  return nullptr;
}

/// The `Base` of any component, or null. Within one class the base always lies at the same distance from the
/// component, so each class is cast only once, and the classes met last are kept at hand. Kept as a service:
/// `service<CastCache<Widget>>()`.
template <class Base> class CastCache {
public:
  Base* of(Component& component) {
    const std::type_info* kind = &typeid(component);
    Entry& entry = recent_[(reinterpret_cast<std::uintptr_t>(kind) / alignof(std::type_info)) % recent_.size()];
    if (entry.kind != kind)
      entry = {kind, offsetIn(component)};
    return entry.offset == kNone ? nullptr
                                 : reinterpret_cast<Base*>(reinterpret_cast<char*>(&component) + entry.offset);
  }

private:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static constexpr std::size_t kRecent = 64;
  struct Entry {
    const std::type_info* kind = nullptr;
    std::ptrdiff_t offset = kNone;
  };

  std::ptrdiff_t offsetIn(Component& component) {
    const auto [entry, added] = offsets_.try_emplace(&typeid(component), kNone);
    if (added)
      if (auto* base = dynamic_cast<Base*>(&component))
        entry->second = reinterpret_cast<char*>(base) - reinterpret_cast<char*>(&component);
    return entry->second;
  }

  std::array<Entry, kRecent> recent_{};
  std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets_;
};

} // namespace rivet
