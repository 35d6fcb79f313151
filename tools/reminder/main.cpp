// Waits for the reminders that were pending when the game exited, and shows each when it is due.

#include "platform/desktop/PendingReminder.h"
#include "platform/desktop/Processes.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

/// Short naps follow a clock that is set or a machine that sleeps, and notice a cancellation soon.
constexpr std::chrono::milliseconds kNap(500);

/// The same only while the file is untouched.
std::filesystem::file_time_type stampOf(const std::filesystem::path& file) {
  std::error_code gone;
  return std::filesystem::last_write_time(file, gone);
}

/// What the file holds: empty when there is none, nothing when it cannot be read.
std::optional<std::string> readPending(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error)
    return std::string();
  if (std::filesystem::is_directory(file, error))
    return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  // Inserting an empty file sets the fail bit, so the stream's own state is what tells.
  bytes << stream.rdbuf();
  if (!stream.is_open() || stream.bad())
    return std::nullopt;
  return bytes.str();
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
  const auto text = readPending(file);
  if (!text) {
    std::error_code ignored;
    std::cerr << "rivetmaw-reminder: " << file.string()
              << (std::filesystem::is_directory(file, ignored) ? " is a folder, not a file of reminders\n"
                                                               : " cannot be read\n");
    return 1;
  }
  auto pending = parseReminders(*text);

  Processes processes;
  while (stampOf(file) == stamp) {
    for (const PendingReminder& reminder : takeDue(pending, rivet::systemTime()))
      processes.start(reminder.command());
    processes.collect();
    if (pending.empty())
      break;
    std::this_thread::sleep_for(kNap);
  }
}
