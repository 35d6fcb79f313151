#pragma once

#include "engine/core/Object.h"

#include <type_traits>
#include <typeinfo>

namespace rivet {

/// `Object::get` for a final class: with no kind below it, a look at each component's exact type answers, where a
/// cast walks the component's whole family of classes. For code that asks many times a frame, such as the layout.
template <class T>
  requires std::is_final_v<T>
T* getExact(const Object& object) {
  for (const auto& component : object.components())
    if (typeid(*component) == typeid(T))
      return static_cast<T*>(component.get());
  return nullptr;
}

} // namespace rivet
