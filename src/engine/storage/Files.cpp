/*
 * Finds the data folder, reads and replaces single files, and claims a folder for one process. New
 * contents go to a draft beside the target, which is renamed over it only when complete. The claim
 * is a lock on an open descriptor of the folder and lasts as long as that descriptor.
 */
#include "engine/storage/Files.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rivet {

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take fewer bytes than offered, so the loop goes on with the rest; one
    // interrupted by a signal is tried again.
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written >= 0)
      bytes.remove_prefix(std::size_t(written));
    else if (errno != EINTR)
      return false;
  }
  return true;
}

int openWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // Opening a folder for reading succeeds without the right to write in it, so that right is
  // checked separately.
  const bool writable = !error && ::access(folder.c_str(), W_OK | X_OK) == 0;
  const int descriptor = writable ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (descriptor < 0)
    throw StorageError(fmt::format("the data folder {} cannot be written: {}", folder.string(),
                                   error ? error.message() : std::strerror(errno)));
  return descriptor;
}

} // namespace

fs::path defaultDataDir() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return fs::path(data) / "rivetmaw";
  // An empty HOME counts as none, since it would give a path relative to the working directory.
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local/share/rivetmaw";
  throw StorageError("there is no home folder to keep progress in; name a folder with --data-dir");
}

std::optional<std::string> readFileUpTo(const fs::path& file, std::uintmax_t largest) {
  std::error_code error;
  if (const auto size = fs::file_size(file, error); !error && size > largest) {
    logWarning("{} is not read: it holds {} bytes, and a file of its kind no more than {}", file.string(), size,
               largest);
    return std::nullopt;
  }
  return readFile(file);
}

bool writeFileWhole(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  // The draft shares the target's folder because a rename replaces a file in one step only within
  // one file system.
  const fs::path draft = file.string() + ".part";
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0)
    return false;
  // Without the sync before the rename, a power cut could leave the new name on incomplete
  // contents.
  const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  // Closing comes first in the condition so that it happens even after a failed write.
  if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0)
    return true;
  fs::remove(draft, ignored);
  return false;
}

// A constructor that throws gets no destructor call, so the refusal below closes the descriptor
// itself.
FolderLock::FolderLock(const fs::path& folder) : descriptor_(openWritableFolder(folder)) {
  // Any other failure is a file system without locks, which is no reason to refuse to play.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(descriptor_);
    throw StorageError(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

// Closing the descriptor also releases the lock.
FolderLock::~FolderLock() { ::close(descriptor_); }

} // namespace rivet
