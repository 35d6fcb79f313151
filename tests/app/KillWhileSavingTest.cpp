#include "app/ProgressManager.h"
#include "app/Tables.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"
#include "vehicle/rules/GhostTape.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rivet {
namespace {

constexpr int kKills = 200;
constexpr int kGhosts = 78;
/// The longest that a child saves before it is killed; a save with every ghost takes a few of these.
constexpr int kLongestLifeMicroseconds = 40'000;

/// Every ghost record names the save that wrote it, and is as long as a real one.
std::string ghostOf(int save) { return fmt::format("{};", save) + std::string(30'000, 'g'); }

std::vector<std::string> ghostKeys() {
  std::vector<std::string> keys;
  for (int location = 1; keys.size() < kGhosts; ++location)
    for (int level = 1; level <= kLevelsPerLocation && keys.size() < kGhosts; ++level)
      keys.push_back(GhostTape::recordName(location, level, 0));
  return keys;
}

/// The coins and every ghost name the save.
void saveAll(const std::vector<std::string>& keys, int save) {
  progress().game().currency = save;
  for (const std::string& key : keys)
    preferences().setText(key, ghostOf(save));
  ProgressManager::SaveAll();
}

/// Saves again and again from `first` on, and after each save writes its number to `done`. It never returns.
[[noreturn]] void saveForever(const std::vector<std::string>& keys, int first, int done) {
  for (int save = first;; ++save) {
    saveAll(keys, save);
    if (write(done, &save, sizeof save) != sizeof save)
      _exit(1);
  }
}

/// The numbers of the saves that the child said were done; the last one, or 0.
int lastDone(int done) {
  int last = 0;
  for (int save = 0; read(done, &save, sizeof save) == sizeof save;)
    last = save;
  return last;
}

class KillWhileSavingTest : public WorldTest {};

TEST_F(KillWhileSavingTest, TheGameStartsAgainWithItsLastFlushWhole) {
  const std::vector<std::string> keys = ghostKeys();
  Random random(15);
  saveAll(keys, 0);
  int lastSeen = 0;
  for (int round = 0; round < kKills; ++round) {
    killAndRestart();
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      saveForever(keys, lastSeen + 1, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    usleep(useconds_t(random.integer(0, kLongestLifeMicroseconds)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
    const int done = lastDone(pipeEnds[0]);
    close(pipeEnds[0]);

    killAndRestart();
    const int found = progress().game().currency;
    SCOPED_TRACE(fmt::format("kill {}: save {} was done, and the game found save {}", round, done, found));
    const int lastFlush = std::max(done, lastSeen);
    EXPECT_TRUE(found == lastFlush || found == lastFlush + 1) << "a finished save is lost";
    for (const std::string& key : keys)
      ASSERT_EQ(preferences().text(key), ghostOf(found)) << key << " is not of the same save";
    EXPECT_EQ(takeWarnings(), "");
    lastSeen = found;
  }
}

} // namespace
} // namespace rivet
