#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rivet {

/// Base of everything a Handle can point to.
class Tracked {
public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

protected:
  Tracked();
  ~Tracked();

private:
  template <class T> friend class Handle;
  [[noreturn]] static void throwEmptyHandle();

  /// A slot's generation moves on when its holder dies, which empties every handle to it.
  static std::uint32_t* generations_;
  std::uint32_t slot_;
};

/// A reference that reads as empty once its target is destroyed. Keep one wherever a reference to an object or
/// a component outlives the current call. Using an empty one throws, which ends the hook or routine with an
/// error in the log. `T` may be only declared where the handle is merely held.
template <class T> class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) {
      slot_ = static_cast<const Tracked*>(target)->slot_;
      generation_ = Tracked::generations_[slot_];
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target)
      Tracked::throwEmptyHandle();
    return target;
  }

private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

} // namespace rivet
