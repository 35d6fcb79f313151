#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rivet {

/// The data folder cannot be used. The message is one line, fit to show to the player.
class StorageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// "rivetmaw" in the user's XDG data folder. Throws StorageError when the user has no home.
std::filesystem::path defaultDataDir();

/// A file that anyone may have made or changed, such as one in the data folder. Nothing when it cannot be read, or
/// when it holds more than `largest` bytes: that is told in a warning that names it, before any of it is read.
std::optional<std::string> readFileUpTo(const std::filesystem::path& file, std::uintmax_t largest);

/// Replaces the file with `bytes`, making its folder if need be. On false the old file is as it was.
[[nodiscard]] bool writeFileWhole(const std::filesystem::path& file, std::string_view bytes);

/// Makes a folder and keeps other processes from claiming it, until this is destroyed or the process ends.
class FolderLock {
public:
  /// Throws StorageError when the folder cannot be written or is claimed already.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

private:
  int descriptor_;
};

} // namespace rivet
