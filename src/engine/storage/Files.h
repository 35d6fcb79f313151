#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace rivet {

/// The data folder cannot be used. The message is one line, fit to show to the player.
class StorageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// "rivetmaw" in the user's XDG data folder. Throws StorageError when the user has no home.
std::filesystem::path defaultDataDir();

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
