/*
 * Records a run into the preferences, plays it back on a ghost truck, and feeds the playback
 * hand-written records. The fixture fixes pack 2 and level 5, so the keys read 2_5_ and then the
 * truck's number. A record is a header of upgrade levels and looks, followed by frames of x, y and
 * angle, each closed by a bar.
 */
#include "vehicle/TruckTest.h"

#include "engine/storage/Preferences.h"
#include "vehicle/skin/PlayerSkin.h"

namespace rivet {
namespace {

class GhostTest : public TruckTest {
protected:
  GhostTest() {
    progress().levels().active_pack = 2;
    progress().levels().active_level = 5;
  }

  Object& playGhost() {
    layTrack();
    Object& ghost = *spawnAt("Car_Player_1", {0, 3});
    ghost.name = "Ghost";
    auto& controller = *ghost.get<Car2DController>();
    controller.Init();
    controller.skin().makeGhost();
    controller.GhostModule.StartPlay();
    return ghost;
  }
};

TEST_F(GhostTest, ARunReplacesTheLevelsRecordAndReplaysAlongTheSamePath) {
  preferences().setText("2_5_3", "an older run");
  layTrack([](float x) { return 2 * (1 - std::cos(toRadians(x * 8))); });
  progress().GetCar(1).engineActLev = 3;
  progress().GetCar(1).ramSkiner = {1, -1, -1, 1};
  Car2DController& player = startPlayer(1);
  player.GhostModule.SaveRecord();
  EXPECT_TRUE(preferences().has("2_5_3")) << "a run without frames changes nothing";

  player.GhostModule.StartRecording();
  std::vector<Pose> path;
  for (int frame = 0; frame < 300; ++frame) {
    runFrames();
    path.push_back(player.object().pose());
  }
  world().time.scale = 0;
  runFrames(20);
  player.GhostModule.SaveRecord();
  EXPECT_FALSE(preferences().has("2_5_3"));
  // The engine level 3 leads the header. The ram slots are packed as one digit each, the slot's
  // value plus 1, so 1, -1, -1, 1 becomes 2002.
  EXPECT_THAT(preferences().text("2_5_1"), testing::StartsWith("3 0 0 0 0 2002 0 0 "));

  progress().game().activeCar = 0;
  const Object& ghost = playGhost();
  for (std::size_t frame = 0; frame < path.size(); ++frame) {
    runFrames();
    // Playback stops 8 poses short of the end: with 300 frames the index stays at 291 from there
    // on.
    const Pose& expected = path[std::min(frame, path.size() - 9)];
    ASSERT_LT(glm::distance(ghost.position(), expected.position), 0.01) << frame;
    ASSERT_NEAR(signedAngle(ghost.angle() - expected.angle), 0, 0.51) << frame;
  }
  EXPECT_NEAR(ghost.child("RearWheel")->localPosition().y, -1.1, 0.01) << "its wheels come along";
}

TEST_F(GhostTest, RecordsAreReadWithPointOrCommaAndDamageEndsThePlayback) {
  const std::string header = "3 2 1 1 0 1031 2 -1 ";
  const std::string padding(12, '|');
  // The ghost should halt at the last frame it could read: nan or 4x ends the playback at 1, 2,
  // and 5, 5 is not reached. Without a frame it stays where playGhost put it, at 0, 3.
  const std::pair<std::string, Vec2> cases[] = {
      {header + "10.50 2.25 0|11.75 2.30 359|", {10.5f, 2.25f}}, // Too short to advance.
      {header + "10,50 2,25 0|11,75 2,30 359|" + padding, {11.75f, 2.3f}},
      {"3 2 1 1 0  2 -1 7.00 8.00 0|", {7, 8}}, // No ram slots.
      {header + "1 2 0|nan 2 0|5 5 0|" + padding, {1, 2}},
      {header + "1 2 0|3 4x 0|5 5 0|" + padding, {1, 2}},
      {"3 2 1", {0, 3}},
      {"", {0, 3}},
  };
  for (const auto& [record, end] : cases) {
    preferences().setText("2_5_1", record);
    const Object& ghost = playGhost();
    runFrames(20);
    EXPECT_LT(glm::distance(ghost.position(), end), 0.02) << record;
  }
}

} // namespace
} // namespace rivet
