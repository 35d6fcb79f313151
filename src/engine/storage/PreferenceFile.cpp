#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace rivet {

namespace fs = std::filesystem;

namespace {

/// How long a flush waits for another program that has the file open.
constexpr int kBusyMilliseconds = 50;
/// The log is copied into the file after this many commits, or once it is this many pages long, whichever comes first.
/// A short log takes little room, and on a nearly full disk that is the difference between saving and not.
constexpr int kCheckpointCommits = 4;
constexpr int kCheckpointPages = 64;
/// A log that a large save made long is cut back to this when it is copied in.
constexpr int kLogBytesKept = 512 << 10;
/// How often, and how far apart, a copy of the log that has to be done now waits for one that is under way.
constexpr int kCopyTries = 10;
constexpr int kCopyPauseMilliseconds = 5;
/// The file grows by this much at a time, so that a disk that fills up later still has room for the log to be copied
/// in.
constexpr int kFileChunkBytes = 256 << 10;
/// Below this much free room the file grows by what each copy of the log needs, and the log is copied in after each
/// commit. A step that does not fit would fill the disk with room that the file does not use, and a log left to grow
/// would take the room that the file needs to copy it in; either way nothing more could be saved.
constexpr std::uintmax_t kRoomToSpare = 2 * kFileChunkBytes;

/// As UTF-8, whichever encoding the file has. Text may hold zero bytes.
std::string columnText(sqlite3_stmt* row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

std::string columnBlob(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

PreferenceValue columnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
  case SQLITE_INTEGER:
    return sqlite3_column_int(row, column);
  case SQLITE_FLOAT:
    return float(sqlite3_column_double(row, column));
  case SQLITE_BLOB:
    return columnBlob(row, column);
  default:
    return columnText(row, column);
  }
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}
int bindValue(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int bindValue(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }

bool diskHasRoomToSpare(const fs::path& file) {
  std::error_code error;
  const fs::space_info disk = fs::space(fs::absolute(file).parent_path(), error);
  return !error && disk.available >= kRoomToSpare;
}

/// A copy of the log cuts the file back to the pages that it holds, unless it grows by steps too: each connection
/// that copies has to follow the same rule, or it takes back the room that another has set aside.
void growFileByStepsWhileThereIsRoom(sqlite3* database, const fs::path& file) {
  int chunk = diskHasRoomToSpare(file) ? kFileChunkBytes : 0;
  sqlite3_file_control(database, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
}

} // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

/// A checkpoint waits for the disk twice, which can take tens of milliseconds on a busy one. Left to SQLite it would
/// run inside the commit that made the log long; here it runs on a connection and a thread of its own, started when
/// first needed. Commits go on meanwhile, and a crash during one loses nothing, since the log stays valid until it is
/// done.
class PreferenceFile::Checkpointer {
public:
  explicit Checkpointer(fs::path path) : path_(std::move(path)) {}
  ~Checkpointer() {
    if (!thread_.joinable())
      return;
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  /// Called by SQLite after each commit.
  static int committed(void* self, sqlite3*, const char*, int pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    if (++checkpointer.commits_ >= kCheckpointCommits || pages >= kCheckpointPages) {
      checkpointer.commits_ = 0;
      checkpointer.ask();
    }
    return SQLITE_OK;
  }

private:
  void ask() {
    {
      const std::scoped_lock lock(mutex_);
      due_ = true;
    }
    if (!thread_.joinable())
      thread_ = std::thread([this] { run(); });
    wake_.notify_one();
  }

  void run() {
    sqlite3* database = nullptr;
    // Without a file, as when it has been deleted, every checkpoint fails harmlessly.
    sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> closer(database);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // Until it has read the file, a connection does not know that it has a log.
    sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    for (std::unique_lock lock(mutex_);;) {
      wake_.wait(lock, [this] { return due_ || stopping_; });
      if (stopping_)
        return;
      due_ = false;
      lock.unlock();
      growFileByStepsWhileThereIsRoom(database, path_);
      // A failure leaves the log as it was, and the next long log asks again.
      sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  const fs::path path_;
  /// Only the committing thread counts.
  int commits_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

PreferenceFile::PreferenceFile(fs::path path) : path_(std::move(path)) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(fs::absolute(path_).c_str(), &opened);
  database_.reset(opened);
  check(result);
  sqlite3_extended_result_codes(opened, 1);
  if (sqlite3_db_readonly(opened, "main"))
    throw StorageError(fmt::format("{} cannot be written", path_.string()));
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  verify();
  // With a write-ahead log a commit survives a crash of the game, yet the frame does not wait for the disk.
  execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  execute(fmt::format("PRAGMA journal_size_limit = {}", kLogBytesKept).c_str());
  // What the last run left in the log goes into the file, which then takes the room that it needs while there is some.
  copyLogBack();
  struct stat openedFile {};
  if (::stat(path_.c_str(), &openedFile) == 0)
    identity_ = {openedFile.st_dev, openedFile.st_ino};
  write_ = prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
  erase_ = prepare("DELETE FROM preferences WHERE key = ?1");
  checkpointer_ = std::make_unique<Checkpointer>(fs::absolute(path_));
  sqlite3_wal_hook(opened, &Checkpointer::committed, checkpointer_.get());
}

PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::verify() {
  const Statement verdict = prepare("PRAGMA integrity_check(1)");
  if (!step(verdict) || columnText(verdict.get(), 0) != "ok")
    throw Damaged(fmt::format("{} is damaged", path_.string()));
}

PreferenceValues PreferenceFile::readAll() {
  PreferenceValues values;
  const Statement rows = prepare("SELECT key, value FROM preferences WHERE value IS NOT NULL");
  while (step(rows))
    values.emplace(columnText(rows.get(), 0), columnValue(rows.get(), 1));
  return values;
}

void PreferenceFile::commit(const std::set<std::string>& keys, const PreferenceValues& values) {
  try {
    execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
      const auto entry = values.find(key);
      const Statement& statement = entry == values.end() ? erase_ : write_;
      sqlite3_reset(statement.get());
      check(bindValue(statement.get(), 1, key));
      if (entry != values.end())
        std::visit([&](const auto& value) { check(bindValue(statement.get(), 2, value)); }, entry->second);
      step(statement);
    }
    execute("COMMIT");
  } catch (const StorageError&) {
    // Fails harmlessly when SQLite has rolled back by itself.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // On a nearly full disk the log is used again from its beginning at each commit, and so takes the room of one; the
  // flush then waits for the disk, which is what saving at all costs there.
  if (!hasRoomToSpare())
    copyLogBack();
}

bool PreferenceFile::hasRoomToSpare() const { return diskHasRoomToSpare(path_); }

void PreferenceFile::copyLogBack() {
  growFileByStepsWhileThereIsRoom(database_.get(), path_);
  // The thread's own copy may be under way, and SQLite does not wait for it.
  for (int tries = 0; tries < kCopyTries; ++tries) {
    const int result = sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    if ((result & 0xff) != SQLITE_BUSY)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(kCopyPauseMilliseconds));
  }
}

bool PreferenceFile::isInPlace() const {
  struct stat now {};
  return ::stat(path_.c_str(), &now) == 0 &&
         std::pair<std::uintmax_t, std::uintmax_t>(now.st_dev, now.st_ino) == identity_;
}

namespace {

/// Reads rows by their row numbers, which grow with each write, and steps over the parts of the table that cannot be
/// read. The table is read without its index, which may be what is damaged.
class RowReader {
public:
  explicit RowReader(sqlite3* database) : database_(database) {
    after_ = prepare("SELECT rowid FROM preferences NOT INDEXED WHERE rowid > ?1 ORDER BY rowid");
    row_ = prepare("SELECT key, value FROM preferences NOT INDEXED WHERE rowid = ?1 AND value IS NOT NULL");
  }
  ~RowReader() {
    sqlite3_finalize(after_);
    sqlite3_finalize(row_);
  }
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  void readInto(PreferenceValues& values) {
    if (!after_ || !row_)
      return;
    for (sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();;) {
      sqlite3_reset(after_);
      sqlite3_bind_int64(after_, 1, last);
      int result = SQLITE_ROW;
      while ((result = sqlite3_step(after_)) == SQLITE_ROW) {
        // A damaged page may list rows out of order; going only forwards, the reading ends.
        if (const sqlite3_int64 rowid = sqlite3_column_int64(after_, 0); rowid > last) {
          last = rowid;
          readRow(rowid, values);
        }
      }
      if (result == SQLITE_DONE)
        return;
      const auto past = firstReadableAfter(last);
      if (!past)
        return;
      last = *past;
    }
  }

private:
  sqlite3_stmt* prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    return statement;
  }

  void readRow(sqlite3_int64 rowid, PreferenceValues& values) {
    sqlite3_reset(row_);
    sqlite3_bind_int64(row_, 1, rowid);
    if (sqlite3_step(row_) != SQLITE_ROW)
      return;
    std::string key = columnText(row_, 0);
    PreferenceValue value = columnValue(row_, 1);
    // A value whose pages cannot be read fails only here, at the end of the row.
    if (sqlite3_step(row_) == SQLITE_DONE)
      values.insert_or_assign(std::move(key), std::move(value));
  }

  /// Whether the rows past `rowid` can be listed from their start.
  bool listsFrom(sqlite3_int64 rowid) {
    sqlite3_reset(after_);
    sqlite3_bind_int64(after_, 1, rowid);
    const int result = sqlite3_step(after_);
    return result == SQLITE_ROW || result == SQLITE_DONE;
  }

  /// The row number from which the listing goes on past a damaged part that begins after `last`. Nothing when there is
  /// none. A damaged page holds a run of row numbers, so the search first leaps ahead, then closes in on its end.
  std::optional<sqlite3_int64> firstReadableAfter(sqlite3_int64 last) {
    // Offsets from `last`, unsigned, so that the whole range of row numbers can be searched.
    const std::uint64_t room = std::uint64_t(std::numeric_limits<sqlite3_int64>::max()) - std::uint64_t(last);
    const auto at = [last](std::uint64_t offset) { return sqlite3_int64(std::uint64_t(last) + offset); };
    std::uint64_t failing = 0;
    std::uint64_t step = 1;
    for (;; step = step > room / 2 ? room : step * 2) {
      if (failing == room)
        return std::nullopt;
      step = std::min(step, room - failing);
      if (listsFrom(at(failing + step)))
        break;
      failing += step;
    }
    std::uint64_t listing = failing + step;
    while (listing - failing > 1) {
      const std::uint64_t middle = failing + (listing - failing) / 2;
      (listsFrom(at(middle)) ? listing : failing) = middle;
    }
    return at(listing);
  }

  sqlite3* database_;
  sqlite3_stmt* after_ = nullptr;
  sqlite3_stmt* row_ = nullptr;
};

} // namespace

PreferenceValues PreferenceFile::salvage(const fs::path& damaged) {
  PreferenceValues values;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(damaged.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  if (result != SQLITE_OK)
    return values;
  // The damaged file is kept as it was found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(opened, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
  RowReader(opened).readInto(values);
  return values;
}

namespace {

constexpr std::array kCompanions{"-wal", "-shm", "-journal"};

bool isTaken(const std::string& name) {
  std::error_code error;
  return fs::exists(name, error) ||
         std::ranges::any_of(kCompanions, [&](const char* companion) { return fs::exists(name + companion, error); });
}

} // namespace

fs::path PreferenceFile::moveAside(const fs::path& path) {
  std::string aside = path.string() + ".damaged";
  for (int number = 2; isTaken(aside); ++number)
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw StorageError(fmt::format("{} is damaged and cannot be moved aside: {}", path.string(), error.message()));
  for (const char* companion : kCompanions)
    fs::rename(path.string() + companion, aside + companion, error);
  return aside;
}

void PreferenceFile::writeWhole(const fs::path& path, const PreferenceValues& values) {
  const std::string part = path.string() + ".part";
  std::error_code error;
  fs::remove(part, error);
  fs::remove(part + "-journal", error);
  sqlite3* opened = nullptr;
  int result = sqlite3_open(part.c_str(), &opened);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  const auto check = [&](int outcome) {
    if (outcome != SQLITE_OK && outcome != SQLITE_DONE)
      throw StorageError(fmt::format("{} cannot be written: {}", part, sqlite3_errmsg(opened)));
  };
  check(result);
  // One transaction with a journal of its own, which is gone when it is done, so that the file alone holds it all.
  check(sqlite3_exec(opened,
                     "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN;"
                     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)",
                     nullptr, nullptr, nullptr));
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(opened, "INSERT INTO preferences(key, value) VALUES(?1, ?2)", -1, &prepared, nullptr));
  const Statement insert(prepared);
  for (const auto& [key, value] : values) {
    sqlite3_reset(prepared);
    check(bindValue(prepared, 1, key));
    std::visit([&](const auto& held) { check(bindValue(prepared, 2, held)); }, value);
    check(sqlite3_step(prepared));
  }
  check(sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr));
  fs::rename(part, path, error);
  if (error)
    throw StorageError(fmt::format("{} cannot be renamed: {}", part, error.message()));
}

fs::path PreferenceFile::replace(const fs::path& path, const fs::path& whole) {
  const fs::path aside = moveAside(path);
  std::error_code error;
  fs::rename(whole, path, error);
  if (error)
    throw StorageError(fmt::format("{} cannot be put in place: {}", whole.string(), error.message()));
  return aside;
}

void PreferenceFile::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
    return;
  const std::string reason = fmt::format("{}: {}", path_.string(), sqlite3_errmsg(database_.get()));
  const int kind = result & 0xff;
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR)
    throw Damaged(reason);
  if (kind == SQLITE_FULL)
    throw Full(reason);
  if (result == SQLITE_READONLY_DBMOVED)
    throw Moved(reason);
  throw StorageError(reason);
}

void PreferenceFile::execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

PreferenceFile::Statement PreferenceFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PreferenceFile::step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  check(result);
  return result == SQLITE_ROW;
}

} // namespace rivet
