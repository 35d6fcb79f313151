#pragma once

#include <cmath>
#include <ctime>

namespace rivet::playtest {

/// By default it counts this thread's processor time, which other programs disturb far less than the wall clock.
class Stopwatch {
public:
  explicit Stopwatch(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) : clock_(clock), start_(now()) {}

  /// To the microsecond.
  double milliseconds() const { return std::round((now() - start_) * 1e6) / 1e3; }

private:
  double now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
  }

  clockid_t clock_;
  double start_;
};

} // namespace rivet::playtest
