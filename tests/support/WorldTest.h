#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace rivet {

/// A fresh, empty world on a temporary data folder. An error in the log fails the test unless it is taken.
class WorldTest : public testing::Test, public Tracked {
protected:
  WorldTest();
  ~WorldTest() override;

  void runFrames(int count = 1);
  void runSeconds(double seconds);
  Object& addObject(std::string name, Vec2 position = {});

  /// Quits as the player does, and begins a new world on the same data folder.
  void restart(std::uint64_t seed = 1);
  /// The same without quitting, as when the process is killed.
  void killAndRestart(std::uint64_t seed = 1);

  /// What was logged since the last call, a line each.
  std::string takeErrors() { return std::exchange(errors_, {}); }
  std::string takeWarnings() { return std::exchange(warnings_, {}); }

  TemporaryFolder dataDir;
  /// What the world's wall clock reads. It moves with the frames, and a test may move it further.
  DateTime wallTime;

private:
  std::string errors_;
  std::string warnings_;
  std::optional<World> world_;
};

} // namespace rivet
