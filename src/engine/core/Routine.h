#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace rivet {

class Task;

/// What a routine can `co_await`, besides another Routine.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Step, EndOfFrame };
  Kind kind = Kind::Frame;
  double seconds = 0;

  bool await_ready() const { return false; }
  template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) const {
    suspend(*routine.promise().task, routine);
  }
  void await_resume() const {}

private:
  void suspend(Task& task, std::coroutine_handle<> routine) const;
};

inline Wait nextFrame() { return {Wait::Kind::Frame}; }
/// Game time, so it stands still under a pause. Like `waitRealSeconds`, it takes at least one frame.
inline Wait waitSeconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait waitRealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait nextStep() { return {Wait::Kind::Step}; }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Work spread over frames. It does nothing until it is given to `Component::start` or awaited by another.
///
/// Take parameters by value, and never make a capturing lambda a routine: references and captures are gone by
/// the time it resumes. With g++ 12, do not build a lambda or a braced temporary inside a `co_await` expression
/// either (it may be destroyed twice); name it first.
class [[nodiscard]] Routine {
public:
  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller;

    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_)
      frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {}

private:
  friend class Task;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

/// A started routine. Dropping this does not stop it.
class RunningRoutine {
public:
  RunningRoutine() = default;
  explicit RunningRoutine(Task& task);

  bool running() const;
  void stop() const;

private:
  Handle<Task> task_;
};

} // namespace rivet
