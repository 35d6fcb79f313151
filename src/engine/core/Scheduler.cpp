/*
 * Runs coroutines as tasks. Each wait notes in its Task the innermost coroutine, the kind of wait
 * and the time to wake, and the Scheduler resumes that coroutine at the matching point of the
 * frame. A routine that finishes passes control to the one awaiting it. Ending a task only sets a
 * flag; its coroutines are freed by sweep.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace rivet {
namespace {

/// Keeps a wait of a whole number of frames, given as a float, from running one frame over.
constexpr double kTimeTolerance = 1e-5;

} // namespace

void Wait::suspend(Task& task, std::coroutine_handle<> routine) const { task.suspend(routine, *this); }

std::coroutine_handle<>
Routine::promise_type::ReturnToCaller::await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
  // The outermost routine has no caller and ends the task. If the task was ended meanwhile, the
  // caller is not resumed either, and control returns to the scheduler.
  const promise_type& promise = finished.promise();
  if (promise.caller && !promise.task->ended())
    return promise.caller;
  promise.task->end();
  return std::noop_coroutine();
}

// The exception does not reach an awaiting routine: failing ends the whole task. Anything but a
// std::exception leaves through resume().
void Routine::promise_type::unhandled_exception() const {
  try {
    throw;
  } catch (const std::exception& error) {
    task->fail(error.what());
  }
}

RunningRoutine::RunningRoutine(Task& task) : task_(task) {}

bool RunningRoutine::running() const { return task_ && !task_->ended(); }

void RunningRoutine::stop() const {
  if (task_)
    task_->end();
}

Task::Task(Component& owner, Routine routine, const Time& time)
    : owner_(owner), time_(time), routine_(std::move(routine)), innermost_(routine_.frame_) {
  // Only the outermost needs this, as an awaited routine takes the task from its caller.
  routine_.frame_.promise().task = this;
}

void Task::fail(const char* reason) {
  end();
  logError("{}: a routine failed: {}", owner_.describe(), reason);
}

void Task::suspend(std::coroutine_handle<> innermost, const Wait& wait) {
  innermost_ = innermost;
  waitingFor_ = wait.kind;
  suspendedInFrame_ = time_.frame();
  // A wait of 0.1f from time 0 is a hair over 0.1. Frame 6 is at 6 / 60, and the tolerance lets it
  // wake there, not in frame 7.
  wakeTime_ = (wait.kind == Wait::Kind::GameTime ? time_.now() : time_.realNow()) + wait.seconds - kTimeTolerance;
}

bool Task::due() const {
  // Without this, a hook's routine that waits for the next frame would go on after the update of
  // the same one.
  if (suspendedInFrame_ == time_.frame())
    return false;
  return waitingFor_ == Wait::Kind::Frame || (waitingFor_ == Wait::Kind::GameTime && time_.now() >= wakeTime_) ||
         (waitingFor_ == Wait::Kind::RealTime && time_.realNow() >= wakeTime_);
}

RunningRoutine Scheduler::start(Component& owner, Routine routine) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine), time_));
  // Runs at once up to its first wait. The reference holds even if that starts others and the list
  // grows, since tasks are kept by pointer.
  task.innermost_.resume();
  return RunningRoutine(task);
}

void Scheduler::stopAll(const Component& owner) {
  for (const auto& task : tasks_)
    if (&task->owner_ == &owner)
      task->end();
}

template <class Predicate> void Scheduler::resumeIf(Predicate ready) {
  // By index and up to the present count, since a routine may start others.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
    if (Task& task = *tasks_[i]; !task.ended() && ready(task))
      task.innermost_.resume();
}

void Scheduler::resume(Wait::Kind kind) {
  // No check of the frame here: a routine that begins to wait for a step in a step hook goes on
  // after that same step.
  resumeIf([kind](const Task& task) { return task.waitingFor_ == kind; });
}

void Scheduler::resumeAfterUpdate() {
  resumeIf([](const Task& task) { return task.due(); });
}

void Scheduler::sweep() {
  // The destructors of a routine's locals may call back in here, so the list is made whole before they run.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_)
    if (task->ended())
      ended.push_back(std::move(task));
  std::erase(tasks_, nullptr);
}

} // namespace rivet
