/*
 * Plays a race through scripted commands, restarts the game, and checks that the ghost then is
 * where the player's truck was after the same opening.
 */
#include "engine/core/Scenes.h"
#include "race/RaceManager.h"
#include "support/PlayTest.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

using GhostRaceTest = PlayTest;

TEST_F(GhostRaceTest, AWonRaceComesBackAsAGhostAfterTheGameWasClosed) {
  constexpr const char* kOpening = "race 1 2\npress ToDoResume\nuntil state Race\nwait 5";
  play("given reached 1 2\ngiven upgrades 5");
  play(kOpening);
  // Kept as a plain value, because the truck itself does not outlast the restart.
  const Vec2 passed = Car2DController::racing()->object().position();
  play("drive skilled\nrestart");
  play(kOpening);

  Object* ghost = RaceManager::instance()->ghost;
  ASSERT_TRUE(ghost && ghost->live());
  EXPECT_LT(glm::distance(ghost->position(), passed), 1);
  EXPECT_LT(glm::distance(ghost->child("RearWheel")->position(), passed), 4);
}

} // namespace
} // namespace rivet
