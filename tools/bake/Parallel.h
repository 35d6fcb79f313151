#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace rivet::bake {

/// Calls job(0) to job(count - 1) on all cores. Of several failures the lowest-numbered is rethrown.
template <class Job> void inParallel(size_t count, const Job& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  {
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
      worker = std::jthread([&] {
        for (size_t i = next++; i < count; i = next++) {
          try {
            job(i);
          } catch (...) {
            failures[i] = std::current_exception();
          }
        }
      });
  }
  for (const auto& failure : failures)
    if (failure)
      std::rethrow_exception(failure);
}

} // namespace rivet::bake
