#pragma once

#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rivet {

/// The SQLite side of Preferences. Whatever fails throws StorageError.
class PreferenceFile {
public:
  /// The file is not a sound database of ours, as opposed to being out of reach.
  struct Damaged : StorageError {
    using StorageError::StorageError;
  };
  /// There is no room on the disk.
  struct Full : StorageError {
    using StorageError::StorageError;
  };
  /// The file, or its folder, was deleted or renamed while it was open.
  struct Moved : StorageError {
    using StorageError::StorageError;
  };

  explicit PreferenceFile(std::filesystem::path path);
  ~PreferenceFile();

  PreferenceValues readAll();
  /// Writes `keys` in one transaction; those that `values` lacks are deleted.
  void commit(const std::set<std::string>& keys, const PreferenceValues& values);
  /// Copies the log into the file now and waits for it, so that the next commit writes the log from its beginning.
  /// Nothing is lost when it fails.
  void copyLogBack();
  /// Still the file that its path names.
  bool isInPlace() const;

  /// Renames a closed file, with whichever of its log and companions exist, to a name that is not taken, and returns
  /// that. A file that has gone already leaves only its companions to move.
  static std::filesystem::path moveAside(const std::filesystem::path& path);
  /// Makes a closed file, `path`, that holds `values` alone. It is written under another name and renamed when whole,
  /// so that a file of this name is always whole.
  static void writeWhole(const std::filesystem::path& path, const PreferenceValues& values);
  /// Moves what is at `path` aside, as `moveAside` does, then renames `whole` to `path`, and returns where the old
  /// file went.
  static std::filesystem::path replace(const std::filesystem::path& path, const std::filesystem::path& whole);
  /// Every row of a damaged file that can still be read, leaving the file as it is. Of two rows with one key, the later
  /// written is taken.
  static PreferenceValues salvage(const std::filesystem::path& damaged);

private:
  class Checkpointer;

  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void check(int result) const;
  void execute(const char* sql);
  Statement prepare(const char* sql);
  /// True when it gave a row.
  bool step(const Statement& statement);
  void verify();
  /// Whether the disk has the room for the file to grow by whole steps, and for the log to grow between copies.
  bool hasRoomToSpare() const;

  std::filesystem::path path_;
  /// Which file the path named when it was opened.
  std::pair<std::uintmax_t, std::uintmax_t> identity_{};
  std::unique_ptr<sqlite3, Closer> database_;
  Statement write_;
  Statement erase_;
  /// Copies the log into the file on a thread of its own, so that no flush waits for the disk.
  std::unique_ptr<Checkpointer> checkpointer_;
};

} // namespace rivet
