#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rivet {

class Component;
class Time;

/// A started routine and the routines that it is awaiting.
class Task : public Tracked {
public:
  Task(Component& owner, Routine routine, const Time& time);

  bool ended() const { return ended_; }
  /// Safe from inside the routine, which then runs on to its next wait and no further.
  void end() { ended_ = true; }
  void fail(const char* reason);
  void suspend(std::coroutine_handle<> innermost, const Wait& wait);

private:
  friend class Scheduler;
  bool due() const;

  Component& owner_;
  const Time& time_;
  Routine routine_;
  std::coroutine_handle<> innermost_;
  Wait::Kind waitingFor_ = Wait::Kind::Frame;
  std::int64_t suspendedInFrame_ = 0;
  double wakeTime_ = 0;
  bool ended_ = false;
};

/// Resumes routines in the order they were started.
class Scheduler {
public:
  explicit Scheduler(const Time& time) : time_(time) {}

  RunningRoutine start(Component& owner, Routine routine);
  void stopAll(const Component& owner);

  void resumeAfterStep() { resume(Wait::Kind::Step); }
  void resumeAfterUpdate();
  void resumeAtEndOfFrame() { resume(Wait::Kind::EndOfFrame); }

  /// Frees the ended routines. Not while one is running.
  void sweep();

private:
  void resume(Wait::Kind kind);
  template <class Predicate> void resumeIf(Predicate ready);

  const Time& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
};

} // namespace rivet
