/*
 * Starts real programs and checks that their end is reported and that no zombie remains.
 * `FrameProcesses` reports while frames run, whereas `Processes` waits for a call to `collect`.
 * The tests count zombies in `/proc`, so they need Linux, and they sleep in real time because game
 * frames do not make a program finish sooner.
 */
#include "platform/desktop/Processes.h"
#include "support/WorldTest.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace rivet::platform {
namespace {

/// This process's children that have ended and that nobody has collected.
int zombies() {
  // An entry that is no process, or a process that vanishes during the scan, gives no readable
  // line and is skipped. The search for the bracket runs from the end because a program's name may
  // contain one: in `12 (a) b) Z 7` the state is still found as Z.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(file, stat) || stat.rfind(')') == stat.npos)
      continue;
    // After the name: the state, then the parent.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    // Adds 1 only if both fields were read and the rest holds as well.
    count += fields >> state >> parent && state == 'Z' && parent == getpid();
  }
  return count;
}

// Tests whether there is an answer, not what it is: a program reported as failed counts as told.
std::ptrdiff_t untold(const std::vector<std::optional<bool>>& told) {
  return std::ranges::count_if(told, [](const std::optional<bool>& well) { return !well; });
}

class ProcessesTest : public WorldTest {
protected:
  /// Frames, with real time for the programs to end, until each has been told of or five seconds have passed.
  void runUntilTold(const std::vector<std::optional<bool>>& told) {
    // 500 tries of 10 milliseconds make up the five seconds. Running out of time is not an error
    // here; the checks that follow find the missing answers.
    for (int tries = 0; tries < 500 && untold(told) > 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      runFrames();
    }
  }
};

TEST_F(ProcessesTest, EachEndIsToldInALaterFrameAndLeavesNoZombie) {
  struct Case {
    std::vector<std::string> command;
    bool well;
  };
  // Only an exit with code zero is well. The fourth shell kills itself, so it ends by a signal
  // without any exit code, and the last program is still running when the first frames pass.
  const std::vector<Case> cases{
      {{"true"}, true},
      {{"false"}, false},
      {{"sh", "-c", "exit 3"}, false},
      {{"sh", "-c", "kill -KILL $$"}, false},
      {{"sleep", "0.3"}, true},
  };
  FrameProcesses processes;
  std::vector<std::optional<bool>> told(cases.size());
  // `i` is copied because the loop moves on before the callback runs. `told` has its full size
  // beforehand, so its elements stay where they are.
  for (std::size_t i = 0; i < cases.size(); ++i)
    ASSERT_TRUE(processes.start(cases[i].command, [&told, i](bool well) { told[i] = well; }));
  EXPECT_EQ(untold(told), std::ssize(cases)) << "told from inside the start";

  // A frame does not wait for a program that is still running.
  const auto before = std::chrono::steady_clock::now();
  runFrames();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
  EXPECT_FALSE(told.back());

  runUntilTold(told);
  // An empty answer equals neither true nor false, so a program that was never reported fails here
  // too.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(told[i], cases[i].well) << cases[i].command.back();
  EXPECT_EQ(zombies(), 0);
}

TEST_F(ProcessesTest, AnEndedProgramIsAZombieUntilCollected) {
  Processes processes;
  bool told = false;
  ASSERT_TRUE(processes.start({"true"}, [&told](bool) { told = true; }));
  // No frame runs and nothing is collected here, so the ended program has to stay a zombie until
  // the call below.
  for (int tries = 0; tries < 500 && zombies() == 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(zombies(), 1);
  processes.collect();
  EXPECT_TRUE(told);
  EXPECT_EQ(zombies(), 0);
}

TEST_F(ProcessesTest, AProgramThatIsNotThereDoesNotStart) {
  FrameProcesses processes;
  // A missing program is reported by `start` itself, both for a bare name and for a full path.
  EXPECT_FALSE(processes.start({"rivetmaw-no-such-program"}));
  EXPECT_FALSE(processes.start({"/no/such/folder/program"}));
}

} // namespace
} // namespace rivet::platform
