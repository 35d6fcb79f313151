/*
 * Puts the preference store through kills, damaged files, a full disk and vanished folders, and
 * checks what is still there afterwards. Most tests follow one path: fill the store, end it by a
 * restart or a kill, change the file on disk, then let the next call of preferences() open it and
 * deal with what it finds. A restart stands for a normal quit, which saves, while a kill keeps
 * just what was flushed. Warnings are taken as they are checked, so that a later check for none
 * sees new ones alone.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Content.h"
#include "support/WorldTest.h"

#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rivet {
namespace {

/// How many more renames this process makes before it is killed; 0 for no end. A child sets it to end at that step.
int renamesBeforeKill = 0;

} // namespace
} // namespace rivet

/// Every rename of these tests, also those of the standard library, goes through here, so that a child can be killed
/// at any step of a change that is made by renames.
extern "C" int rename(const char* from, const char* to) noexcept {
  using Rename = int (*)(const char*, const char*);
  // The next definition after this one in the search order is the real function. It is looked up
  // once, on the first call.
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int result = real(from, to);
  // The count goes down after the real rename, so a child set to 3 dies with three renames done
  // and nothing after them. SIGKILL cannot be caught, so no cleanup softens the end.
  if (rivet::renamesBeforeKill > 0 && --rivet::renamesBeforeKill == 0)
    raise(SIGKILL);
  return result;
}

namespace rivet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public WorldTest {
protected:
  const std::filesystem::path file = dataDir.path() / "preferences.db";
};

/// No file of this process can grow while one of these exists.
class FullDisk {
public:
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the code under test can handle.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The soft limit alone goes to zero. The hard limit stays, since a process without privileges
    // could not raise it again afterwards.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the old handler returns, so no write can meet the limit with the
    // signal in force.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST_F(PreferencesTest, OnlyFlushedChangesSurviveAKillAndAllSurviveAQuit) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The 22 bytes count the last letter as two.
  const std::string awkward("'); DROP TABLE x; \0 щ", 22);
  preferences().setText("text", awkward);
  preferences().setText("digits", "12");
  preferences().setInteger("int", -7);
  preferences().setNumber("float", 2.0f);
  preferences().flush();
  // Removed after the flush and then killed, so the old value must come back.
  preferences().remove("int");
  killAndRestart();
  EXPECT_EQ(preferences().text("text"), awkward);
  EXPECT_EQ(preferences().integer("digits", -1), -1) << "a text stays a text";
  EXPECT_EQ(preferences().integer("int"), -7);
  EXPECT_EQ(preferences().number("float"), 2.0f);

  // Neither change is flushed: the quit itself has to save them. The key that held a fraction now
  // takes an integer.
  preferences().removeAll();
  preferences().setInteger("float", 3);
  restart();
  EXPECT_FALSE(preferences().has("text"));
  EXPECT_EQ(preferences().integer("float"), 3);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAndTheGameStarts) {
  preferences().setText("long", std::string(50'000, 'x'));
  restart();
  const std::string cutShort = readFile(file).value().substr(0, 20'000);
  // The second damaged file finds the first name taken and gets a number. Cut to 20,000 bytes, it
  // cannot hold the whole text of 50,000.
  const std::pair<std::string, const char*> cases[] = {{std::string(500, '?'), ".damaged"}, {cutShort, ".damaged-2"}};
  for (const auto& [bytes, suffix] : cases) {
    // The file is written over after the restart and before the store is next used, so the has()
    // below is what meets the damage.
    ASSERT_TRUE(writeFileWhole(file, bytes));
    EXPECT_FALSE(preferences().has("long"));
    EXPECT_THAT(takeWarnings(), HasSubstr("moved"));
    EXPECT_EQ(readFile(file.string() + suffix), bytes);
    preferences().setInteger("works", 1);
    EXPECT_TRUE(preferences().flush());
    restart();
  }
}

/// The numbers of the file's pages, after the first, that pass the test.
std::vector<std::size_t> pagesWhere(const std::string& bytes, const std::function<bool(std::string_view)>& test) {
  constexpr std::size_t kPage = 4096;
  std::vector<std::size_t> pages;
  // Page 0 is left out because it starts with the header of the whole file instead of a page's
  // kind. An incomplete page at the end is left out too.
  for (std::size_t page = 1; (page + 1) * kPage <= bytes.size(); ++page)
    if (test(std::string_view(bytes).substr(page * kPage, kPage)))
      pages.push_back(page);
  return pages;
}

TEST_F(PreferencesTest, ADamagedFileGivesUpOnlyTheRecordsThatCannotBeRead) {
  constexpr int kRows = 300;
  const auto rowText = [](int row) { return fmt::format("row {} ", row) + std::string(150, 'r'); };
  const std::string longText(60'000, 'L');
  constexpr std::size_t kPage = 4096;
  struct Damage {
    const char* what;
    std::function<bool(std::string_view)> page;
    std::size_t offset;
    bool longKept;
    int rowsKept;
  };
  // In SQLite's format the first byte of a tree page tells its kind. An overflow page starts with
  // a four byte link to the next page instead, so it is known by its run of text from byte 8 on.
  // Damage at offset 0 hits the kind or the link.
  const Damage damages[] = {
      // An index page: every row is still there.
      {"index", [](std::string_view page) { return page[0] == 0x0a || page[0] == 0x02; }, 0, true, kRows},
      // A link of the long record's overflow chain: that record alone is lost.
      {"overflow", [](std::string_view page) { return page.substr(8, 64) == std::string(64, 'L'); }, 0, false, kRows},
      // One page of rows: those on it are lost, and only those.
      {"rows", [](std::string_view page) { return page[0] == 0x0d && page.find("row ") != page.npos; }, 0, true,
       kRows - 40},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    for (int row = 0; row < kRows; ++row)
      preferences().setText(fmt::format("key {}", row), rowText(row));
    preferences().setText("long", longText);
    restart();

    std::string bytes = readFile(file).value();
    const auto pages = pagesWhere(bytes, damage.page);
    ASSERT_FALSE(pages.empty());
    // The middle match, so that for the long record the chain breaks with pages before and after
    // it.
    const std::size_t page = pages[pages.size() / 2];
    bytes.replace(page * kPage + damage.offset, 16, std::string(16, '\xff'));
    ASSERT_TRUE(writeFileWhole(file, bytes));

    EXPECT_EQ(preferences().has("long"), damage.longKept);
    if (preferences().has("long")) {
      EXPECT_EQ(preferences().text("long"), longText);
    }
    int kept = 0;
    for (int row = 0; row < kRows; ++row)
      if (preferences().has(fmt::format("key {}", row))) {
        ++kept;
        EXPECT_EQ(preferences().text(fmt::format("key {}", row)), rowText(row));
      }
    // About 23 rows fit on a page, so a loss of 40 leaves some room for one page.
    EXPECT_GE(kept, damage.rowsKept);
    // Where every row should survive, the bound is 301 and lets 300 pass. Where a page of rows is
    // hit, it is 300, so at least one must be lost, or the damage missed its mark.
    EXPECT_LT(kept, damage.rowsKept == kRows ? kRows + 1 : kRows);
    EXPECT_THAT(takeWarnings(), HasSubstr("could still be read were kept"));

    // A kill instead of a quit: what was rescued must be on disk already. The empty warnings show
    // that the new file needs no second rescue.
    killAndRestart();
    EXPECT_EQ(preferences().has("long"), damage.longKept) << "what was kept is in the new file";
    EXPECT_EQ(takeWarnings(), "");
    preferences().removeAll();
    restart();
  }
}

TEST_F(PreferencesTest, AStartKilledWhileItSetsADamagedFileAsideLosesNothingSavedFromIt) {
  constexpr int kRows = 50;
  for (int row = 0; row < kRows; ++row)
    preferences().setText(fmt::format("key {}", row), std::string(200, 'r'));
  restart();
  // A damaged index, so that every row can still be read.
  std::string damaged = readFile(file).value();
  const auto pages = pagesWhere(damaged, [](std::string_view page) { return page[0] == 0x0a || page[0] == 0x02; });
  ASSERT_FALSE(pages.empty());
  damaged.replace(pages.front() * 4096, 16, std::string(16, '\xff'));

  // Each round lets the child get one rename further. The loop ends with the first round in which
  // the child finishes without being killed, so each step between renames has been tried.
  for (int renames = 1;; ++renames) {
    SCOPED_TRACE(fmt::format("killed after rename {}", renames));
    // Ends the store before its folder is emptied. It is not used again here before the fork, as
    // an open SQLite connection must not be carried into a child.
    killAndRestart();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
      std::filesystem::remove_all(entry.path());
    ASSERT_TRUE(writeFileWhole(file, damaged));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      renamesBeforeKill = renames;
      preferences();
      // Leaves at once, without running destructors or the rest of the test in the child.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status);
    // The child must either be killed or end with 0. Another exit code is a failure of its own and
    // must not pass for a finished round.
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    killAndRestart();
    int kept = 0;
    for (int row = 0; row < kRows; ++row)
      kept += preferences().has(fmt::format("key {}", row));
    EXPECT_EQ(kept, kRows);
    int copies = 0;
    // Wherever the kill fell, the damaged bytes must be found unchanged under one of the set-aside
    // names. More than one copy is allowed.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
      copies += entry.path().filename().string().starts_with("preferences.db.damaged") && readFile(entry) == damaged;
    EXPECT_GE(copies, 1) << "the damaged file is kept";
    // Whether there are warnings depends on how far the child got, so they are dropped unchecked.
    takeWarnings();
    if (!killed)
      break;
  }
}

TEST_F(PreferencesTest, WhicheverPageIsTornTheGameStartsOnASoundFile) {
  constexpr int kRows = 120;
  // Rows grow from a few bytes to over 800, so pages hold differing numbers of them.
  for (int row = 0; row < kRows; ++row)
    preferences().setText(fmt::format("key {}", row), fmt::format("row {} ", row) + std::string(row * 7, 'r'));
  restart();
  const std::string whole = readFile(file).value();
  constexpr std::size_t kPage = 4096;
  for (std::size_t page = 0; page * kPage < whole.size(); ++page) {
    SCOPED_TRACE(fmt::format("page {}", page));
    // Each round tears one page of a fresh copy. The foreign bytes start below half the file's
    // size, so there are always enough of them: for page 0 they come from 3 * 4096 / 2 = 6144, if
    // the file is longer than 12288.
    std::string bytes = whole;
    // The page's second half from somewhere else. What a row holds is not checked by the file, so a row that reads
    // may hold other bytes; the records that do not parse are set aside one by one.
    bytes.replace(page * kPage + kPage / 2, kPage / 2, whole, (page * 7 + 3) * kPage % whole.size() / 2, kPage / 2);
    killAndRestart();
    ASSERT_TRUE(writeFileWhole(file, bytes));
    // The value differs in each round, so one left from an earlier round cannot pass for it.
    preferences().setInteger("after", int(page));
    EXPECT_TRUE(preferences().flush());
    takeWarnings();
    killAndRestart();
    EXPECT_EQ(preferences().integer("after"), int(page));
    EXPECT_EQ(takeWarnings(), "") << "the new file is sound";
  }
}

TEST_F(PreferencesTest, AFileInEitherUtf16OrderIsReadAsTextAndWrittenOn) {
  for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
    killAndRestart();
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The encoding has to be set before the first table is made, as SQLite fixes it when the
    // database is created.
    const std::string sql = fmt::format("PRAGMA encoding = '{}';"
                                        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                                        "INSERT INTO preferences VALUES('name', 'Щука'), ('coins', 12)",
                                        encoding);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    EXPECT_EQ(preferences().text("name"), "Щука") << encoding;
    EXPECT_EQ(preferences().integer("coins"), 12);
    // Writing into the file must work in its own encoding as well, and a text outside ASCII shows
    // it.
    preferences().setText("name", "Ёж");
    restart();
    EXPECT_EQ(preferences().text("name"), "Ёж");
    EXPECT_EQ(takeWarnings(), "") << "a sound file is not damaged";
  }
}

TEST_F(PreferencesTest, AFolderInUseOrOutOfReachIsRefused) {
  {
    // The lock lasts to the end of this block, so the call after it can open the same folder.
    const FolderLock otherCopy(dataDir.path());
    EXPECT_THAT([] { preferences(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
  }
  preferences();
  // The store has made its file by now, and nothing can be created beneath a plain file.
  EXPECT_THAT([&] { FolderLock(file / "below"); }, ThrowsMessage<StorageError>(HasSubstr("cannot be written")));
}

TEST_F(PreferencesTest, AFailedFlushKeepsItsChangesForTheNextAndIsToldOnceASpell) {
  std::vector<SaveTrouble> told;
  preferences().cannotSave.add(this, [&told](SaveTrouble trouble) { told.push_back(trouble); });
  const std::filesystem::path note = dataDir.path() / "note";
  ASSERT_TRUE(writeFileWhole(note, "old"));
  for (int spell = 1; spell <= 2; ++spell) {
    preferences().setInteger("coins", spell);
    // The disk is full just while this lambda runs, so the checks after it can write again. The
    // first flush has a statement of its own because the arguments of a call are evaluated in no
    // fixed order.
    const auto [flushed, again, written] = [&] {
      const FullDisk full;
      const bool first = preferences().flush();
      return std::tuple(first, preferences().flush(), writeFileWhole(note, "new"));
    }();
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(again);
    EXPECT_THAT(takeWarnings(), HasSubstr("not saved"));
    EXPECT_FALSE(written);
    // A write that fails must leave the former contents whole, not an empty or half-written file.
    EXPECT_EQ(readFile(note), "old");
    // One entry for each spell so far, though two flushes fail in each: after the second round
    // there are two entries, not four. The successful flush below ends the spell, and the next
    // failure is told again.
    EXPECT_EQ(told, std::vector(spell, SaveTrouble::Refused)) << "once in each spell of failures";

    EXPECT_TRUE(preferences().flush());
  }
  killAndRestart();
  // The value was set before the failing flushes and not again, so it must have been held back for
  // the one that worked.
  EXPECT_EQ(preferences().integer("coins"), 2);
}

TEST_F(PreferencesTest, AFileOrFolderRemovedIsNoticedAndWrittenWholeOnceTheFolderIsBack) {
  for (const bool wholeFolder : {false, true}) {
    std::vector<SaveTrouble> told;
    preferences().cannotSave.add(this, [&told](SaveTrouble trouble) { told.push_back(trouble); });
    preferences().setText("kept", "old");
    preferences().setText("dropped", "old");
    ASSERT_TRUE(preferences().flush());

    // The store still has these files open. On POSIX a removed file can be written through its
    // open handle, so a flush might seem to work while its data has no name on disk.
    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
      std::filesystem::remove(dataDir.path() / name);
    if (wholeFolder)
      std::filesystem::remove_all(dataDir.path());
    preferences().setInteger("coins", 40);
    preferences().remove("dropped");
    if (wholeFolder) {
      EXPECT_FALSE(preferences().flush());
      EXPECT_FALSE(preferences().flush());
      EXPECT_EQ(told, std::vector{SaveTrouble::FolderGone}) << "once";
      EXPECT_THAT(takeWarnings(), HasSubstr("is gone"));
      EXPECT_FALSE(std::filesystem::exists(dataDir.path())) << "the game does not make it again by itself";
      std::filesystem::create_directory(dataDir.path());
      // A file that was put back is made what the game holds.
      sqlite3* database = nullptr;
      // The file put back holds old values for both keys. One was not changed since the last good
      // flush, so writing the latest changes alone would leave it stale.
      ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(database,
                             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                             "INSERT INTO preferences VALUES('dropped', 'stale'), ('kept', 'stale')",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(database);
    }
    EXPECT_TRUE(preferences().flush());
    killAndRestart();
    EXPECT_EQ(preferences().text("kept"), "old") << wholeFolder;
    EXPECT_EQ(preferences().integer("coins"), 40);
    // A removed key must also be missing from the rewritten file, even where the one put back had
    // it.
    EXPECT_FALSE(preferences().has("dropped"));
    preferences().remove("coins");
  }
}

// The room set aside lets a save go on when the disk fills up later, so a copy of the log in the background must not
// cut the file back to what it holds.
TEST_F(PreferencesTest, TheFileKeepsTheRoomItHasSetAsideWhenTheLogIsCopiedIn) {
  constexpr std::uintmax_t kStep = 256 << 10;
  preferences().setInteger("count", -1);
  ASSERT_TRUE(preferences().flush());
  ASSERT_GE(std::filesystem::file_size(file), kStep);
  // Small commits to the same key lengthen the log while the data itself hardly grows, so a file
  // cut to its contents would fall below the step.
  for (int commit = 0; commit < 12; ++commit) {
    preferences().setInteger("count", commit);
    ASSERT_TRUE(preferences().flush());
  }
  // Looks at the size for about a second, 20 times 50 ms, because the copy may come at some time
  // after the last flush.
  for (int waited = 0; waited < 20; ++waited) {
    ASSERT_GE(std::filesystem::file_size(file), kStep) << "after " << waited * 50 << " ms";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  killAndRestart();
  EXPECT_EQ(preferences().integer("count"), 11);
}

TEST_F(PreferencesTest, ALongLogIsCopiedIntoTheFileWhileTheGameGoesOn) {
  preferences().setText("small", "x");
  preferences().flush();
  // Eight megabytes in one change, far more than the file held so far, so its size tells when the
  // log has been copied in.
  preferences().setText("large", std::string(8 << 20, 'x'));
  ASSERT_TRUE(preferences().flush());
  // Nothing is asked of the store during the wait, so growth here is the work of the background.
  // It gives up after 200 * 50 ms, ten seconds, and the check below then fails.
  for (int waited = 0; std::filesystem::file_size(file) < (8u << 20) && waited < 200; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GT(std::filesystem::file_size(file), 8u << 20);
  // A change made after the copying must still win over the older value that went into the file.
  preferences().setText("small", "y");
  EXPECT_TRUE(preferences().flush());
  killAndRestart();
  EXPECT_EQ(preferences().text("large").size(), 8u << 20);
  EXPECT_EQ(preferences().text("small"), "y");
}

} // namespace
} // namespace rivet
