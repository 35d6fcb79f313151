#include "platform/desktop/Processes.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rivet::platform {

bool Processes::start(std::vector<std::string> command, Ended ended) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command)
    arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // In a session of its own, so that closing the game's terminal does not end it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (started)
    children_.push_back({child, std::move(ended)});
  return started;
}

void Processes::collect() {
  if (children_.empty())
    return;
  // Told after the list is settled, since one told may start another.
  std::vector<std::pair<Ended, bool>> told;
  std::erase_if(children_, [&told](Child& child) {
    int status = 0;
    const pid_t answer = waitpid(child.id, &status, WNOHANG);
    if (answer == 0)
      return false;
    // Nothing left to collect: another part of the program has collected it.
    if (answer < 0)
      return errno != EINTR;
    if (child.ended)
      told.emplace_back(std::move(child.ended), WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return true;
  });
  for (auto& [ended, well] : told)
    ended(well);
}

} // namespace rivet::platform
