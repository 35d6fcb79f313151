// Waits for the reminders that were pending when the game exited, and shows each when it is due.

#include "platform/desktop/PendingReminder.h"
#include "platform/desktop/Processes.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

/// Short naps follow a clock that is set or a machine that sleeps, and notice a cancellation soon.
constexpr std::chrono::milliseconds kNap(500);

/// The same only while the file is untouched.
std::filesystem::file_time_type stampOf(const std::filesystem::path& file) {
  std::error_code gone;
  return std::filesystem::last_write_time(file, gone);
}

} // namespace

int main(int argc, char** argv) {
  using namespace rivet::platform;
  if (argc != 2) {
    std::cerr << "usage: rivetmaw-reminder FILE\n";
    return 2;
  }

  const std::filesystem::path file = argv[1];
  const auto stamp = stampOf(file);
  std::ifstream stream(file);
  auto pending = parseReminders({std::istreambuf_iterator<char>(stream), {}});
  stream.close();

  Processes processes;
  while (stampOf(file) == stamp) {
    for (const PendingReminder& reminder : takeDue(pending, rivet::systemTime()))
      processes.start(reminder.command());
    if (pending.empty())
      break;
    std::this_thread::sleep_for(kNap);
  }
}
