/*
 * Keeps a World running for a test, advances its wall clock along with its frames, and collects
 * the warnings and errors it logs. Restarting replaces the world but keeps the data folder, the
 * clock and the collected messages.
 */
#include "support/WorldTest.h"

#include "engine/core/Catalogue.h"

namespace rivet {

using namespace std::chrono;

WorldTest::WorldTest() : wallTime(local_days(2026y / March / 2) + 12h) {
  logMessages().add(this, [this](const LogMessage& message) {
    if (message.level != LogLevel::Info)
      (message.level == LogLevel::Error ? errors_ : warnings_) += message.text + '\n';
  });
  killAndRestart();
}

WorldTest::~WorldTest() {
  EXPECT_THAT(registrationFaults(), testing::IsEmpty()) << "templates or scenes are missing";
  // The world goes first, so errors logged while it is torn down still fail the test.
  world_.reset();
  EXPECT_EQ(errors_, "") << "errors were logged";
}

void WorldTest::runFrames(int count) {
  for (int i = 0; i < count; ++i) {
    const std::int64_t frame = world().time.frame();
    // Taking the difference of two rounded totals keeps the rounding from adding up. At 60 frames
    // a second the steps are 16, 17 and 17 ms, exactly 50 together.
    wallTime += milliseconds((frame + 1) * 1000 / kFramesPerSecond - frame * 1000 / kFramesPerSecond);
    world().frame();
  }
}

void WorldTest::runSeconds(double seconds) { runFrames(int(std::lround(seconds * kFramesPerSecond))); }

Object& WorldTest::addObject(std::string name, Vec2 position) {
  return scenes().main().addChild(std::move(name), position);
}

void WorldTest::restart(std::uint64_t seed) {
  world().quit();
  killAndRestart(seed);
}

void WorldTest::killAndRestart(std::uint64_t seed) {
  world_.reset();
  world_.emplace(WorldOptions{.dataDir = dataDir.path(), .seed = seed, .clock = [this] { return wallTime; }});
  world_->makeStartServices();
}

} // namespace rivet
