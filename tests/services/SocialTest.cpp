/*
 * Checks how story progress turns into a score, how scores rank friends, and how friends' pictures
 * reach the map. Rows go into the static FBManager, whose events the tests raise by hand in place
 * of a login. The avatar test has a local server supply the pictures, so it must await the replies
 * before it looks at the scene.
 */
#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/net/Json.h"
#include "engine/render/Png.h"
#include "engine/ui/RawImage.h"
#include "services/ServiceTest.h"
#include "services/social/FBAvatarsManager.h"
#include "services/social/FBUserScore.h"

namespace rivet {
namespace {

using SocialTest = ServiceTest;

// The row is parsed from JSON. The caller gets the same shared row that FBManager was given, so a
// test can compare it by pointer or change its score later.
FBManager::Row addUser(const std::string& id, int score) {
  auto row = std::make_shared<FBUserScore>(
      *Json::parse(fmt::format(R"({{"user": {{"id": "{}", "name": "Kim"}}, "score": {}}})", id, score)));
  FBManager::AddToAppScores(row);
  return row;
}

TEST_F(SocialTest, TheScoreIsTheFurthestStoryLevelOfFourLocations) {
  EXPECT_EQ(FBManager::GetLastAvailableScore(), 101);
  // A score is the location times 100 plus the level. Level 12 counts as 9, giving 309, and a
  // location past the fourth gives the last score, 409.
  for (const auto& [reached, score] : {std::pair{"2 1", 201}, {"2 4", 204}, {"3 12", 309}, {"6 2", 409}}) {
    play(std::string("given reached ") + reached);
    EXPECT_EQ(FBManager::GetLastAvailableScore(), score);
  }
  // The local level is (location - 1) * 9 + level, so 309 gives 2 * 9 + 9 = 27. A score of 50 has
  // location 0 and gives -9 + 50 = 41.
  for (const auto& [score, level] : {std::pair{101, 1}, {109, 9}, {201, 10}, {309, 27}, {50, 41}})
    EXPECT_EQ(FBAvatarsManager::ConvertToLocalLevel(score), level);
}

TEST_F(SocialTest, ABetterScoreOvertakesThoseOnTheOldOneUntilTheFinalScore) {
  const auto me = addUser(FBManager::UserId(), 103);
  const auto level = addUser("a", 101);
  // The same id again, now on the player's old score. The list must hold the first row object, and
  // only once; "b" at 104 stays out of it.
  addUser("a", 103);
  addUser("b", 104);
  FBManager::SubmitScore(501);
  EXPECT_THAT(FBManager::usersCanBeat(), testing::ElementsAre(level));
  // A lower score sent after 501 must not replace it.
  FBManager::SubmitScore(105);
  EXPECT_EQ(me->Score, 501);
}

TEST_F(SocialTest, FriendsAppearAtTheirLevelsOnceAllPicturesHaveArrived) {
  TestServer server;
  useServer(server);
  const std::string picture = encodePng(Bitmap({100, 100}, {255, 0, 0, 255}));
  server.answer("/a/picture", picture);
  server.answer("/b/picture", "not a picture");
  const auto first = addUser("a", 101);
  addUser("b", 201);

  scenes().main().addChild("map", [](Object& root) {
    auto& manager = root.add<FBAvatarsManager>();
    manager.AvatarHolder = root.addChild("avatars");
    manager.AvatarFrames = root.addChild("frames");
    // Scores 101 and 201 convert to levels 1 and 10, the two slots built here.
    for (const int number : {1, 10}) {
      Object& avatar = manager.AvatarHolder->addChild("slot").addChild(fmt::format("a{}", number));
      manager.avatars.push_back({number, avatar, avatar.add<ui::RawImage>()});
      manager.AvatarFrames->addChild(fmt::format("f{}", number));
    }
  });
  const auto shown = [] {
    std::string names;
    for (const char* name : {"a1", "f1", "a10", "f10"})
      names += findObject(name) ? name : "";
    return names;
  };
  FBManager::OnAppScoresLoaded()(true);
  awaitServer();
  // The picture for "a" did arrive, but the unreadable one for "b" holds both back.
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(findObject("download_img"));

  server.answer("/b/picture", picture);
  FBManager::OnUserScoresLoaded()(true);
  awaitServer();
  EXPECT_EQ(shown(), "a1f1a10f10");

  // Both friends now stand on level 10, so level 1 empties. No reply is awaited, so the change
  // must show as soon as the event returns.
  first->Score = 201;
  FBManager::OnAppScoresLoaded()(true);
  EXPECT_EQ(shown(), "a10f10");
  FBManager::OnLogged()(false);
  EXPECT_EQ(shown(), "");
}

} // namespace
} // namespace rivet
