/*
 * Tests a wall of tasks in other games against a server that supplies the task list, the state of
 * the tasks and the answers to posts. Showing the screen loads the list and the states and builds
 * the rows, and a tap on a row's button or a test button posts a state back. The helpers wait for
 * the server after such a step, and the screen is then compared as one string. The last test feeds
 * the reply parser directly.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ServiceTest.h"
#include "services/offerwall/Offerwalls.h"
#include "services/offerwall/UIOfferwallsItem.h"

namespace rivet {
namespace {

using Request = TestServer::Request;

constexpr const char* kConfigPath = "/admin/project/getconfig/11/214/settings.json";
constexpr const char* kReadPath = "/Offerwalls/getAll.php";
constexpr const char* kPostPath = "/Offerwalls/post.php";
/// Of "2ironbadger".
const std::string kHash = "fda9627a153a80274bdec729e2d6bc20";

// Doubled braces are format escapes for single ones in the JSON. The key under Revard names the
// game in which the reward is paid, and the wall lists tasks that pay in QRX.
std::string task(const char* key, const char* name, const char* rewardedGame) {
  return fmt::format(R"({{"idConditiionForBase": "{}", "ConditionName": "{}", "ConditionTitle": "Do it",
                          "Revard": {{"{}": {{"type": "coins", "value": 250}}}}}})",
                     key, name, rewardedGame);
}

class OfferWallTest : public ServiceTest {
protected:
  OfferWallTest() {
    useServer(server);
    // Three of these five tasks reach the wall. Own belongs to this game and the second SKYBARGE
    // task rewards another one, so Fly, Land and Dig remain.
    server.answer(kConfigPath, fmt::format(R"({{"QRX": [{}], "SKYBARGE": [{}, {}, {}], "UNHEARD": [{}]}})",
                                           task("condition1", "Own", "QRX"), task("condition1", "Fly", "QRX"),
                                           task("condition2", "Not for us", "DEEPDRILL"),
                                           task("condition3", "Land", "QRX"), task("condition1", "Dig", "QRX")));
    // State 1 lets the reward for Fly be taken, and 5 shows Land as complete. Dig is condition1 of
    // UNHEARD, but the state given is for condition2, so Dig stays incomplete.
    server.answer(kReadPath, "{table:SKYBARGE,condition1:1,condition3:5},{table:UNHEARD,condition2:1}");
  }

  void open() {
    play("start Offerwalls");
    awaitServer();
  }

  void reopen() {
    Object& screen = *findObject("offerWall");
    screen.setActive(false);
    screen.setActive(true);
    awaitServer();
  }

  void tapAndAwait(const std::string& target) {
    play("tap " + target);
    awaitServer();
  }

  // A row reads name:price:button and ends in a space, as in "Fly:250:btnTake ". The active button
  // stands for the state.
  static std::string rows() {
    std::string text;
    for (const UIOfferwallsItem* row : findComponents<UIOfferwallsItem>()) {
      text += row->nameCondition->text() + ':' + row->price->text();
      for (const ui::Button* button : {row->btnNotComplete.get(), row->btnTake.get(), row->btnComplete.get()})
        text += button->object().active() ? ':' + button->object().name + ' ' : "";
    }
    return text;
  }

  TestServer server;
};

TEST_F(OfferWallTest, ListsTheOtherGamesTasksAndReplacesThemWhenShownAgain) {
  open();
  EXPECT_THAT(server.requests(), testing::Contains(Request{"POST", kReadPath, "id=2&hash=" + kHash}));
  EXPECT_EQ(rows(), "Fly:250:btnTake Land:250:btnComplete Dig:250:btnNotComplete ");

  // SKYBARGE is absent from this reply, so Fly and Land must lose their states and not keep the
  // old ones.
  server.answer(kReadPath, "{table:UNHEARD,condition1:1}");
  reopen();
  EXPECT_EQ(rows(), "Fly:250:btnNotComplete Land:250:btnNotComplete Dig:250:btnTake ");
  tapAndAwait("btnTake");
  EXPECT_EQ(server.requests().back().body, "id=2&condition=condition1&value=2&bundle=&hash=" + kHash);
}

TEST_F(OfferWallTest, ARewardIsTakenOnlyOnceTheServerHasAcceptedIt) {
  open();
  // The post fails with status 500, so the button must still offer the reward for another try.
  server.answer(kPostPath, "busy", 500);
  tapAndAwait("btnTake");
  EXPECT_THAT(rows(), testing::StartsWith("Fly:250:btnTake"));

  server.answer(kPostPath, "");
  tapAndAwait("btnTake");
  EXPECT_THAT(rows(), testing::StartsWith("Fly:250:btnComplete"));
  EXPECT_EQ(
      server.requests().back(),
      (Request{"POST", kPostPath, "id=2&condition=condition1&value=2&bundle=com.rivetmaw.skybarge&hash=" + kHash}));
}

TEST_F(OfferWallTest, TheTestButtonsPostThisGamesOwnTasks) {
  open();
  tapAndAwait("_btnCond2");
  tapAndAwait("_btnCondoffAll");
  // The first entry is what _btnCond2 posts; the other three come from _btnCondoffAll.
  for (const char* state : {"2&value=1", "1&value=0", "2&value=0", "3&value=0"}) {
    const auto body = fmt::format("id=2&condition=condition{}&bundle=com.rivetmaw.game&hash={}", state, kHash);
    EXPECT_THAT(server.requests(), testing::Contains(Request{"POST", kPostPath, body}));
  }
}

TEST_F(OfferWallTest, StaysUsableWhenTheServersAreDownOrTalkNonsense) {
  const auto expectEmptyAndUsable = [this] {
    EXPECT_EQ(rows(), "");
    play("expect visible emptyNote\nexpect pressable btnClose");
    tapAndAwait("_btnCond1");
  };
  server.answer(kReadPath, "{table:SKYBARGE,condition1");
  open();
  expectEmptyAndUsable();

  // An empty reply is valid, so from here on the trouble comes from the task list alone.
  server.answer(kReadPath, "");
  server.answer(kConfigPath, "", 500);
  play("restart");
  open();
  for (const char* nonsense : {"<html>", R"({"SKYBARGE": 3})", R"({"SKYBARGE": [{"Revard": []}]})"}) {
    server.answer(kConfigPath, nonsense);
    reopen();
    expectEmptyAndUsable();
  }

  // The temporary server is destroyed at the end of this statement, which leaves the game with an
  // address where nothing answers.
  useServer(TestServer());
  play("restart");
  open();
  expectEmptyAndUsable();
}

TEST(OfferStatesTest, ReadsWholeRepliesOnly) {
  // The name timetable contains the word table and must still be read as a name. The id is
  // accepted but kept out of the conditions.
  const auto tables =
      Offerwalls::parseStates("{table:A,id:2,condition1:1,condition2:2}{table:timetable,condition1:0}\n");
  ASSERT_TRUE(tables && tables->size() == 2);
  EXPECT_EQ((*tables)[0].conditions, (std::map<std::string, int>{{"condition1", 1}, {"condition2", 2}}));
  EXPECT_EQ((*tables)[1].Table, "timetable");
  EXPECT_TRUE(Offerwalls::parseStates(""));

  // One fault spoils the whole reply, as in "{table:A}}", where a complete table comes before the
  // stray brace.
  for (const char* reply :
       {"table", "{table}", "{table:A,condition1:1", "{table:A,condition1}", "{table:A,condition1:x}", "{condition1:1}",
        "{table:A}}", "<table>a:b</table>", "{error:denied}"})
    EXPECT_FALSE(Offerwalls::parseStates(reply)) << reply;
}

} // namespace
} // namespace rivet
