/*
 * Swaps one word at a time in the text of a truck or opponent file and checks that reading it
 * throws an error with the place, the wrong word and, in two cases, the likely key.
 */
#include "support/EditedContent.h"
#include "support/WorldTest.h"
#include "vehicle/layout/OpponentTuning.h"
#include "vehicle/layout/TruckLook.h"

namespace rivet {
namespace {

using TruckFilesTest = WorldTest;

TEST_F(TruckFilesTest, ATruckOrOpponentFileRefusesAMisspeltKeyOrSprite) {
  const EditedContent truck("config/trucks/Car_Player_0.toml", "radius", "radus");
  EXPECT_THAT([&] { TruckLook::read(truck.file); },
              contentErrorAt(truck.where, "radus: no such key; did you mean radius?"));

  const EditedContent decal("config/trucks/Car_Player_0.toml", "levels", "lvels");
  EXPECT_THAT([&] { TruckLook::read(decal.file); }, contentErrorAt(decal.where, "lvels: no such key"));

  // Here the key is right and its value is wrong: the sprite's name is checked while the file is
  // read.
  const EditedContent wheel("config/trucks/Car_Player_0.toml", "monstro_wheel0.0", "monstro_whel0.0");
  EXPECT_THAT([&] { TruckLook::read(wheel.file); }, contentErrorAt(wheel.where, "no sprite 'monstro_whel0.0'"));

  const EditedContent opponents(OpponentTuning::kFile, "rocket_rest", "rocket_rst");
  EXPECT_THAT([&] { OpponentTuning::read(opponents.file, "Car_Enemy_1_A"); },
              contentErrorAt(opponents.where, "rocket_rst: no such key; did you mean rocket_rest?"));
}

} // namespace
} // namespace rivet
