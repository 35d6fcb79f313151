/*
 * Checks how long waits last, and what happens when a routine ends early. Routines run on a
 * component, their host, and go on only as runFrames advances the world. A routine may wait for
 * another one, and an end by exception or by stopping must then reach the waiting caller too, so
 * the tests trace progress with counters and short diaries.
 */
#include "engine/core/Catalogue.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

class RoutineTest : public WorldTest {
protected:
  Handle<Component> host = addObject("host").add<Component>();
};

const Registration registration([] { registerScene("empty", [](Object&) {}); });

// The parameters are copied into the coroutine and outlive each wait, but what the pointer and the
// captures refer to must live as long as the routine.
Routine countForever(int* count, Action eachTime) {
  for (;;) {
    ++*count;
    co_await nextFrame();
    eachTime();
  }
}

Routine inner(std::string* diary, Action last) {
  *diary += "in ";
  co_await nextFrame();
  last();
}

Routine outer(std::string* diary, Action last) {
  co_await inner(diary, last);
  *diary += "out";
}

TEST_F(RoutineTest, WaitsTakeTheirFrames) {
  // The frames follow from sixty a second: 0.1 seconds take 6, and 1 second at half speed takes
  // 120. Real seconds ignore the scale. A count of 200 is the cap of the loop below and means that
  // the wait never ended, as for steps while time stands still.
  const struct {
    Wait wait;
    float scale;
    int frames;
  } cases[] = {{nextFrame(), 0, 1},           {waitSeconds(0.1f), 1, 6}, {waitSeconds(1), 0.5f, 120},
               {waitRealSeconds(0.5), 0, 30}, {waitSeconds(0), 1, 1},    {nextStep(), 1, 1},
               {nextStep(), 0, 200},          {waitSeconds(0.1), 0, 200}};
  for (const auto& [wait, scale, frames] : cases) {
    world().time.scale = scale;
    const RunningRoutine routine = host->after(wait, [] {});
    int taken = 0;
    for (; routine.running() && taken < 200; ++taken)
      runFrames();
    EXPECT_EQ(taken, frames) << int(wait.kind) << " for " << wait.seconds << " at " << scale;
  }
}

TEST_F(RoutineTest, ARoutineMayEndItselfInEveryWay) {
  const std::function<void(Component&)> endings[] = {[](Component& c) { c.object().destroy(); },
                                                     [](Component& c) { c.destroy(); },
                                                     [](Component& c) { c.stopRoutines(); },
                                                     [](Component&) { scenes().load("empty"); },
                                                     [](Component& c) {
                                                       c.object().destroy();
                                                       scenes().load("empty");
                                                     },
                                                     [](Component& c) {
                                                       // Switching off ends the routine for good; switching
                                                       // on again in the same call must not revive it.
                                                       c.object().setActive(false);
                                                       c.object().setActive(true);
                                                     }};
  for (const auto& ending : endings) {
    Component& owner = addObject("owner").add<Component>();
    int count = 0;
    owner.start(countForever(&count, [&] { ending(owner); }));
    runFrames(5);
    // The count is 1 before the first wait. After it the ending runs and returns, the loop counts
    // to 2 and waits again, and that wait is never resumed.
    EXPECT_EQ(count, 2);
  }
}

TEST_F(RoutineTest, TheCallerGoesOnOnlyIfTheAwaitedRoutineEndedWell) {
  std::string finished, stopped, failed;
  host->start(outer(&finished, [] {}));
  host->start(outer(&failed, [] { throw std::runtime_error("broken"); }));
  // Started last, because stopRoutines ends the other routines of this host as well, and they must
  // come to their own end first.
  host->start(outer(&stopped, [this] { host->stopRoutines(); }));
  runFrames(2);
  EXPECT_EQ(finished, "in out");
  EXPECT_EQ(failed, "in ");
  EXPECT_EQ(stopped, "in ");
  EXPECT_THAT(takeErrors(), testing::HasSubstr("broken"));
}

} // namespace
} // namespace rivet
