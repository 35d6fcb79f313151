/*
 * Has the game schedule reminders and checks the result from outside: what a scripted notify-send
 * wrote to its log, how many child processes had to be collected, and which warnings came up. Each
 * test launches a world on the fixture's data folder, calls remind(), runs frames and leaves
 * through exitGame(). Launching again in one test carries on from the same folder. The children
 * must be awaited before the log is read, as they write to it on their own.
 */
#include "app/Game.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "services/NotificationsWrapper.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>

namespace rivet {
namespace {

/// Runs as the real program does, with a notify-send on the PATH that notes its last two arguments.
class ReminderTest : public testing::Test, public Tracked {
protected:
  ReminderTest() {
    // With four arguments the shift drops two and leaves the last two, the title and the message.
    // The log lies beside the script, where shown() reads it.
    helper("#!/bin/sh\nshift $(($# - 2))\nprintf '%s|%s\\n' \"$@\" >> \"$0.log\"\n");
    // The PATH becomes this one folder, so no installed notify-send can be found instead.
    setenv("PATH", tools.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    logMessages().add(this, [this](const LogMessage& line) {
      if (line.level == LogLevel::Warning)
        warnings.push_back(line.text);
    });
  }
  // The environment belongs to the whole process and would carry over into later tests.
  ~ReminderTest() override { setenv("PATH", path.c_str(), 1); }

  World& launch(bool interactive = true) {
    run.emplace(WorldOptions{.dataDir = data.path(), .interactive = interactive});
    run->makeStartServices();
    return *run;
  }
  /// The notify-send on the PATH, or none for an empty script.
  void helper(const std::string& script) const {
    const auto program = tools.path() / "notify-send";
    if (script.empty()) {
      std::filesystem::remove(program);
      return;
    }
    EXPECT_TRUE(writeFileWhole(program, script));
    permissions(program, std::filesystem::perms::owner_all);
  }
  void exitGame() {
    run->quit();
    run.reset();
  }
  static void remind(int id, const std::string& message, int seconds) {
    NotificationsWrapper::ScheduleLocalNotification(id, "Rivetmaw", message, seconds, true);
  }
  /// Waits for all that this process started to end.
  static int awaitChildren() {
    int count = 0;
    // wait() blocks while a child runs and returns -1 once none is left. A child that the game has
    // already collected is not counted.
    while (wait(nullptr) > 0)
      ++count;
    return count;
  }
  /// Gives the last message two seconds to be written.
  std::string shown(std::size_t expectedSize = 0) const {
    const auto read = [this] { return readFile(tools.path() / "notify-send.log").value_or(""); };
    // 200 tries of 10 ms make the two seconds. With an expected size of 0 the loop ends at once.
    for (int tries = 0; tries < 200 && read().size() < expectedSize; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return read();
  }

  // Members are set before the constructor's body runs, so this copy still holds the PATH from
  // before the change.
  const std::string path = getenv("PATH");
  // Declared before the world so that both folders outlive it.
  TemporaryFolder tools, data;
  std::optional<World> run;
  std::vector<std::string> warnings;
};

TEST_F(ReminderTest, OneDueAfterTheExitIsShownAndTheHelperThenEnds) {
  launch();
  remind(1, "replaced", 1);
  // It takes the place of the reminder above, which has the same id. The dash, quotes and $()
  // would spoil the text if it were taken for an option or passed through a shell.
  remind(1, "-Let's \"go\" $(race)!", 1);
  remind(2, "cancelled", 1);
  NotificationsWrapper::Clear(2);
  exitGame();
  EXPECT_EQ(awaitChildren(), 1);
  const std::string expected = "Rivetmaw|-Let's \"go\" $(race)!\n";
  EXPECT_EQ(shown(expected.size()), expected);
}

TEST_F(ReminderTest, StartingTheGameCancelsItAndEndsTheHelper) {
  launch();
  remind(1, "Come back", 20);
  exitGame();
  // Leaves the helper time to get going, well before the 20 seconds are over.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // A world that is not interactive starts no helper of its own, so the one child counted below
  // belongs to the first launch.
  launch(false);
  startGame("Services");
  run->frame();
  EXPECT_EQ(awaitChildren(), 1);
  EXPECT_EQ(shown(), "");

  exitGame();
  EXPECT_FALSE(exists(data.path() / "reminders.txt"));
}

TEST_F(ReminderTest, OneDueWhileTheGameRunsIsShownOnce) {
  launch();
  remind(3, "Now", 0);
  run->frame();
  // A second frame would show the reminder again if the first had left it due.
  run->frame();
  exitGame();
  awaitChildren();
  EXPECT_EQ(shown(), "Rivetmaw|Now\n");
}

TEST_F(ReminderTest, WithoutAWindowNoProcessIsStarted) {
  launch(false);
  // One reminder is due while the game runs and the other after the exit, so both ways of showing
  // one are covered.
  remind(1, "Now", 0);
  remind(2, "Later", 1);
  run->frame();
  exitGame();
  EXPECT_EQ(awaitChildren(), 0);
}

TEST_F(ReminderTest, AHelperThatFailsOrIsMissingIsNamedInOneWarning) {
  const struct {
    const char* script;
    const char* said;
  } cases[] = {{"#!/bin/sh\nexit 3\n", "Reminders cannot be shown: notify-send failed"},
               {"", "Reminders cannot be shown: notify-send did not start"}};
  for (const auto& [script, said] : cases) {
    helper(script);
    warnings.clear();
    launch();
    // Three reminders fail in turn, yet only the first may add a warning.
    for (int id = 1; id <= 3; ++id) {
      remind(id, "Now", 0);
      run->frame();
      // Left for the game to collect in the next frame.
      siginfo_t ended;
      // WNOWAIT waits for the child to end but leaves its status in place. Collecting it here
      // would hide the failure from the game.
      waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
      run->frame();
    }
    exitGame();
    EXPECT_THAT(warnings, testing::ElementsAre(said)) << script;
  }
}

} // namespace
} // namespace rivet
