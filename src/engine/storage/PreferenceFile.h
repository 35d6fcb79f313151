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

  explicit PreferenceFile(std::filesystem::path path);
  ~PreferenceFile();

  PreferenceValues readAll();
  /// Writes `keys` in one transaction; those that `values` lacks are deleted.
  void commit(const std::set<std::string>& keys, const PreferenceValues& values);

  /// Renames a closed file, with its log, to a name that is not taken, and returns that.
  static std::filesystem::path moveAside(const std::filesystem::path& path);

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

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> database_;
  Statement write_;
  Statement erase_;
  /// Copies the log into the file on a thread of its own, so that no flush waits for the disk.
  std::unique_ptr<Checkpointer> checkpointer_;
};

} // namespace rivet
