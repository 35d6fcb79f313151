/*
 * Plays adverts in a scripted session whose remote settings come from a test server. Requests for
 * videos and interstitials are checked for who gets the answer, for the hold on game time and
 * input, and for the promotion that can take an advert's place. The server also supplies a
 * document that switches interstitials, and a bad reply has to leave the saved switch as it was.
 * Server replies are set before the services start, since the start is what requests them.
 */
#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "platform/ServiceSettings.h"
#include "services/ServiceTest.h"
#include "services/adverts/AdvertWrapper.h"
#include "services/adverts/IronSourceAdsWrapper.h"

namespace rivet {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kSwitchPath = "/admin/project/getconfig/12/90/k8wpq3m5yzb7trx2hs6ua9cej4lvnd";

class AdvertTest : public ServiceTest {
protected:
  void startWithPromotion(int showRate) {
    server.answer("/admin/project/getconfig/11/46/settings.json", R"({"videos": [{"title": "Play Skybarge"}]})");
    server.answer("/admin/project/getconfig/11/54/settings.json", fmt::format(R"({{"showRate": {}}})", showRate));
    useServer(server);
    play("start Services");
    awaitServer();
  }

  void addLoader() {
    AdvertWrapper::instance().start(AdvertWrapper::instance().StartLoader());
    play("until visible LoaderCanvas");
  }

  // The callback holds a reference, so the counter must outlive an answer that is still due. A
  // video that is not won adds 0.
  static void askForVideo(int& rewards) {
    AdvertWrapper::instance().ShowOstrelleVideo(false, "revive", [&rewards](bool won) { rewards += won; }, {});
  }

  bool switchAfterRestart() {
    play("restart\nstart Services");
    // Far more than a frame, for a busy machine, and far less than any wait on the network here.
    EXPECT_LT(awaitServer(), 0.4);
    return progress().settings().InterShowAllTime;
  }

  TestServer server;
};

TEST_F(AdvertTest, AVideoHoldsGameTimeAndTheInputAndKeepsAPauseMadeMeanwhile) {
  play("start Services\npress video\nuntil visible video_ad");
  const double heldAt = world().time.now();
  play("wait 1");
  EXPECT_EQ(world().time.now(), heldAt);
  EXPECT_FALSE(playtest::findPressPoint({"buy"}));

  // This pause is made while the video holds time. When the video goes, its hold must end without
  // setting the scale back to 1.
  world().time.scale = 0;
  play("until hidden video_ad\nwait 1");
  EXPECT_EQ(world().time.now(), heldAt);
  world().time.scale = 1;
  play("wait 1");
  EXPECT_GT(world().time.now(), heldAt);
}

TEST_F(AdvertTest, OnlyTheLatestRequestIsAnsweredAndAFailedShowHidesTheLoader) {
  play("start Services");
  addLoader();
  int first = 0, second = 0;
  askForVideo(first);
  play("until visible video_ad");
  // The second request cannot show, because a video is already on, yet it takes over the answer:
  // when the running video ends, second is rewarded and first is not.
  askForVideo(second);
  play("wait 0.1\nexpect hidden LoaderCanvas\nuntil hidden video_ad\nwait 5");
  EXPECT_THAT(log, HasSubstr("RewardedVideoAdShowFailedEvent"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdvertTest, AVideoOrAPurchaseEndsUnansweredWithTheSceneThatAskedForIt) {
  play("start Services\npress buy\nuntil visible store_sheet");
  scenes().load("Services");
  play("until hidden store_sheet 0.1");
  int rewards = 0;
  // The scene is left once straight after the request and once a second later. The 5 seconds that
  // follow would reveal a late reward.
  for (const char* head : {"wait 0", "wait 1"}) {
    askForVideo(rewards);
    play(head);
    scenes().load("Services");
    play("wait 0.1\nexpect hidden video_ad\nwait 5");
  }
  EXPECT_EQ(rewards, 0);
  EXPECT_GT(world().time.delta(), 0);
}

TEST_F(AdvertTest, ConsentIsGivenOnlyByTheTextOne) {
  for (const auto& [stored, given] : {std::pair{"1", 1}, {"0", 0}, {"", 0}}) {
    progress().settings().GDPRads = stored;
    play("start Services\nwait 0.1");
    EXPECT_EQ(IronSourceAdsWrapper::Instance().GDPRUse, given) << stored;
    play("restart");
  }
}

TEST_F(AdvertTest, ThePromotionTakesTheFirstRequestAndThenEveryThird) {
  startWithPromotion(2);
  // A show rate of 2 means two ordinary adverts between promotions, so requests 1 and 4 of the
  // five get the promotion.
  for (const bool isPromotion : {true, false, false, true, false}) {
    play("press interstitial\nuntil visible interstitial_ad");
    EXPECT_EQ(!playtest::findVisible({"Play Skybarge", true}).empty(), isPromotion);
    play("press interstitial_ad/btnClose\nwait 1.1");
  }
  play(R"(expect text answers "answers: continued continued continued continued continued")");
}

TEST_F(AdvertTest, ThePromotionStandsInForAMissingVideoAndHidesTheLoaderWhenSkipped) {
  startWithPromotion(5);
  platform::serviceSettings().adverts.videos = false;
  addLoader();
  int rewards = 0;
  askForVideo(rewards);
  play("press video_ad/btnClose\nexpect hidden LoaderCanvas");

  askForVideo(rewards);
  play("until visible pane_no_video 0.5\npress btnOk\nwait 1");
  EXPECT_EQ(rewards, 0) << "the next promotion takes a second to load";

  // The count goes from 0 to 1 because this promotion runs to its end; the one closed early earned
  // nothing.
  askForVideo(rewards);
  play("until visible video_ad\nuntil hidden video_ad");
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(log, HasSubstr("show cross promo force"));
}

TEST_F(AdvertTest, TheSwitchFollowsTheDocumentAndNoKeyIsLogged) {
  useServer(server);
  // The value 1 turns the switch on, and 0 or 2 turns it off. The second document spells the name
  // differently, so its 0 has no effect. The fourth follows the text "1" of aInterstital and not
  // the 0 of zInterstital before it.
  const std::pair<const char*, bool> documents[] = {
      {R"({"ShowInterstital": 1})", true},
      {R"({"other": 0, "Interstitial": 0})", true},
      {R"({"Interstital": 2})", false},
      {R"({"zInterstital": 0, "aInterstital": "1", "path": "k8wpq3m5yzb7trx2hs6ua9cej4lvnd"})", true},
      {R"({"Interstital": 0})", false}};
  for (const auto& [document, on] : documents) {
    server.answer(kSwitchPath, document);
    EXPECT_EQ(switchAfterRestart(), on) << document;
  }
  for (const char* key : {"k8wpq3m5yzb7trx2hs6ua9cej4lvnd", "c07e2ab5", "Q8MX7R2NLPZ6TFH3KE9D"})
    EXPECT_THAT(log, Not(HasSubstr(key)));
}

TEST_F(AdvertTest, ABadServerChangesNothingAndStallsNoFrame) {
  // The switch starts on and the bad replies that carry a value say 0, so one accepted by mistake
  // would show.
  progress().settings().InterShowAllTime = true;
  const auto expectRefusal = [this](const char* reason) {
    // Old lines are cleared so that the reason must come from this restart.
    log.clear();
    EXPECT_TRUE(switchAfterRestart()) << reason;
    EXPECT_THAT(log, testing::ContainsRegex(std::string("No interstitial switch: [^\n]*") + reason));
    EXPECT_THAT(log, Not(HasSubstr("k8wpq3m5")));
  };

  TestServer impostor(TestServer::Kind::TlsForAnotherHost);
  impostor.answer(kSwitchPath, R"({"Interstital": 0})");
  useServer(impostor);
  expectRefusal("certificate");
  // No request arrives: the connection ends at the certificate, before the path with its key is
  // sent.
  EXPECT_THAT(impostor.requests(), testing::IsEmpty());

  useServer(server);
  server.talkForever(kSwitchPath);
  expectRefusal("too long");
  for (const char* nonsense : {R"({"Interstital": 0)", R"([{"Interstital": 0}])"}) {
    server.answer(kSwitchPath, nonsense);
    expectRefusal("not a JSON object");
  }
  useServer(server, "timeLimit = 1");
  server.staySilent(kSwitchPath);
  expectRefusal("Timeout");
}

} // namespace
} // namespace rivet
