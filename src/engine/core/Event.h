#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace rivet {

using Action = std::function<void()>;

/// Calls its handlers in the order they were added. A handler may add or remove handlers, or destroy the event;
/// one added during a call first runs at the next.
template <class... Args> class Event {
public:
  using Callback = std::function<void(Args...)>;

  /// The handler is dropped when `owner` is destroyed, so it may capture the owner.
  void add(const Tracked* owner, Callback callback) {
    std::erase_if(handlers_, [](const auto& handler) { return !handler->alive(); });
    handlers_.push_back(std::make_shared<Handler>(Handler{owner, owner != nullptr, false, std::move(callback)}));
  }

  /// For a handler that captures nothing that the event could outlive.
  void add(Callback callback) { add(nullptr, std::move(callback)); }

  template <class Owner, class Base, class Result, class... Params>
  void add(Owner* owner, Result (Base::*method)(Params...)) {
    add(owner, Callback([owner, method](Args... args) { (owner->*method)(args...); }));
  }

  void remove(const Tracked* owner) {
    std::erase_if(handlers_, [owner](const auto& handler) { return handler->removed = handler->owner == owner; });
  }

  void clear() {
    for (const auto& handler : handlers_)
      handler->removed = true;
    handlers_.clear();
  }

  bool empty() const {
    for (const auto& handler : handlers_)
      if (handler->alive())
        return false;
    return true;
  }

  void operator()(Args... args) const {
    if (handlers_.size() == 1) {
      if (const auto only = handlers_.front(); only->alive())
        only->callback(args...);
      return;
    }
    for (const auto& handler : std::vector(handlers_))
      if (handler->alive())
        handler->callback(args...);
  }

private:
  struct Handler {
    Handle<const Tracked> owner;
    bool owned;
    bool removed;
    Callback callback;

    bool alive() const { return !removed && (!owned || owner); }
  };

  std::vector<std::shared_ptr<Handler>> handlers_;
};

} // namespace rivet
