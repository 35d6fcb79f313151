#pragma once

#include "engine/core/Object.h"

#include <climits>
#include <cstddef>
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
/// component, so each class is cast only once. Kept as a service: `service<CastCache<Widget>>()`.
template <class Base> class CastCache {
public:
  Base* of(Component& component) {
    const auto [entry, added] = offsets_.try_emplace(&typeid(component), kNone);
    if (added)
      if (auto* base = dynamic_cast<Base*>(&component))
        entry->second = reinterpret_cast<char*>(base) - reinterpret_cast<char*>(&component);
    return entry->second == kNone ? nullptr
                                  : reinterpret_cast<Base*>(reinterpret_cast<char*>(&component) + entry->second);
  }

private:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets_;
};

} // namespace rivet
