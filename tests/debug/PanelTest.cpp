/*
 * Drives the debug panel with keys, swipes and scripted presses, and checks its console, frame
 * rate meter, dialogs and cheats. The fixture starts a scene with a saved game; showPanel() then
 * sets up the panel, gives its CUSTOM button the cheats dialog and opens it with F12, which also
 * closes it. Dialogs come from one shared ModalWindow, which shows them one at a time in the order
 * they were asked for.
 */
#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "debug/DebugFacade.h"
#include "debug/GameCheats.h"
#include "debug/dialogs/ModalWindow.h"
#include "debug/meters/HUDFPS.h"
#include "debug/panel/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/PictureTime.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "garage/shop/ShopWindowModel.h"
#include "support/PlayTest.h"

namespace rivet::Velbrin::DebugModule {
namespace {

using DebugWindows::ModalWindow;

class PanelTest : public PlayTest {
protected:
  void SetUp() override { play("given veteran\nstart TestBanner"); }

  void showPanel() {
    DebugFacade::Init();
    DebugFacade::SetCustomAction(GameCheats::Create);
    play("key F12");
  }

  // Posts the touches of all fingers for a phase and then runs one frame, so the panel sees them
  // move together: down, moved, lifted.
  void swipe(int fingers, float fromY, float toY) {
    for (const auto& [phase, y] :
         {std::pair{TouchPhase::Began, fromY}, {TouchPhase::Moved, toY}, {TouchPhase::Ended, toY}}) {
      for (int finger = 1; finger <= fingers; ++finger)
        input().post(TouchEvent{finger, phase, {100 * finger, y}});
      session.frame();
    }
  }

  // Search::All also finds a hidden console, so the text can be read while the console is closed.
  static std::string consoleText() { return findComponent<Console::DebugConsole>(Search::All)->text->text(); }
  static bool shows(const std::string& text) { return !playtest::findVisible({text, true}).empty(); }
};

TEST_F(PanelTest, NeedsThreeFingersOverAThirdOfTheScreen) {
  EXPECT_FALSE(DebugFacade::isDebug());
  EXPECT_FALSE(findObject("_debug panel"));
  DebugFacade::Init();
  swipe(2, 100, 600);
  // Three fingers over 210 pixels fall short, while 220 pixels suffice below, so a third of the
  // screen lies between. The two fingers before failed in spite of their 500.
  swipe(3, 100, 310);
  EXPECT_FALSE(DebugFacade::isDebug());
  EXPECT_FALSE(findObject("_page")) << "nothing is set up until a page shows";
  swipe(4, 100, 320);
  EXPECT_TRUE(DebugFacade::isDebug());
  swipe(3, 600, 100);
  EXPECT_FALSE(DebugFacade::isDebug());
  play("expect hidden CONSOLE");
}

TEST_F(PanelTest, ConsoleFollowsTheLogWithinItsLimitAndSurvivesScenes) {
  setPrintedLogLevel(LogLevel::Error);
  showPanel();
  logWarning("one");
  play("press CONSOLE");
  EXPECT_EQ(consoleText(), "\n\nWarning: one");
  play("press CONSOLE");
  // Brings the text to 14 + 6 + 4997 = 5017 characters. The next message then starts it afresh
  // instead of trimming its front.
  logInfo("{}", std::string(4997, 'x'));
  EXPECT_THAT(consoleText(), testing::HasSubstr("one\nLog: xxx"));
  logInfo("!");
  EXPECT_EQ(consoleText(), "\n\nLog: !");

  scenes().load("TestAudio");
  play("wait 0.1\npress CONSOLE\nkey F12\nexpect visible ConsolePrefab\nkey F12\npress CONSOLE\nkey F12");
  EXPECT_FALSE(findComponent<Console::DebugConsole>(Search::All));
}

TEST_F(PanelTest, MeterShowsTheMachinesRateAndCanBeDragged) {
  service<PictureTime>().seconds = 1.0 / 32;
  showPanel();
  play("press FPS\nwait 0.7");
  EXPECT_TRUE(shows("32.0 FPS\n16 AVR"));
  play("drag 50 70 450 370");
  // The meter starts about 10 pixels from the left, and the drag moves it by 450 - 50 = 400.
  EXPECT_NEAR(findComponent<FPS::HUDFPS>()->startRect.min.x, 410, 2);
  play("press FPS");
  EXPECT_FALSE(findComponent<FPS::HUDFPS>());

  EXPECT_EQ(FPS::HUDFPS::colorOf(50), ui::kGreen);
  EXPECT_EQ(FPS::HUDFPS::colorOf(30.5f), ui::kGold);
  EXPECT_EQ(FPS::HUDFPS::colorOf(30), ui::kRed);
}

TEST_F(PanelTest, APressOnThePageDoesNotReachTheGame) {
  int below = 0, custom = 0;
  // Fills the screen, so a press that gets through the page is counted. The same spot is pressed
  // again once the page is closed, to show that the button does work.
  ui::imageButton(ui::canvas(scenes().main(), "game"), "all", ui::stretch()).action = [&] { ++below; };
  showPanel();
  DebugFacade::SetCustomAction([&] { ++custom; });
  play("press CUSTOM\ndrag 850 25 850 400\ndrag 322 2 322 2");
  EXPECT_EQ(custom, 1);
  EXPECT_EQ(below, 0);
  play("key F12\ndrag 850 25 850 25");
  EXPECT_EQ(below, 1);
}

TEST_F(PanelTest, DialogsWaitTheirTurn) {
  ModalWindow& modal = ModalWindow::instance();
  modal.Show("first", {{"open", [&] { modal.Show("fourth", {}); }}});
  const int second = modal.Show("second", {});
  const int third = modal.Show("third", {{"locked", {}, 7}});
  // Withdraws the second before its turn, so the third follows the first. The fourth, asked for by
  // the first one's button, waits behind the third.
  modal.Show(second, false);
  // With an empty background action the press at (5, 5) leaves this dialog open, whereas the
  // fourth keeps its default and closes on it.
  modal.SetBackgroundClick(third, {});
  modal.EnableButtons(third, false, {7});
  play("expect hidden \"third\"\npress open\ndrag 5 5 5 5\nexpect visible \"third\"");
  EXPECT_FALSE(playtest::findPressPoint({"locked", false}));
  modal.DestroyDialog(third);
  play("expect visible \"fourth\"\ndrag 5 5 5 5\nexpect hidden Panel");
}

TEST_F(PanelTest, OnlyAPressOutsideTheDialogsFrameIsABackgroundClick) {
  showPanel();
  play("press CUSTOM\nuntil visible QuestionDialog");
  const Object& dialog = *findObject("QuestionDialog");
  const Rect frame = ui::toPixels(ui::spotOf(dialog).bounds());
  const Vec2 text = ui::toPixels(ui::spotOf(*dialog.child("QuestionText")).bounds()).centre();
  for (const Vec2 inside : {text, frame.min + Vec2{6, 6}, Vec2{frame.centre().x, frame.max.y - 6}})
    play(fmt::format("drag {0} {1} {0} {1}\nexpect visible QuestionDialog", inside.x, inside.y));
  play(fmt::format("drag {0} {1} {0} {1}\nexpect hidden QuestionDialog", frame.min.x - 10, frame.centre().y));
}

TEST_F(PanelTest, CheatsChangeWhatTheySayAndNoMore) {
  showPanel();
  // A copy from before the cheat, to compare with afterwards.
  const auto levels = progress().levels();
  play("press CUSTOM\npress \"Race Finish\"\npress CUSTOM\npress \"Energy On\"");
  EXPECT_EQ(progress().levels(), levels);
  EXPECT_TRUE(GameEnergyLogic::instance().isDebug);
  play("press CUSTOM\npress \"Energy Off\"");
  EXPECT_FALSE(GameEnergyLogic::instance().isDebug);
  EXPECT_FALSE(ModalWindow::instance().HasWindow(2));
}

TEST_F(PanelTest, TheShopsVideoIsADialogWhileThePanelShows) {
  scenes().load("ShopCanvasWindow", LoadMode::Additive);
  showPanel();
  ShopWindowModel model(*findComponent<IShopWindowView>());
  int answers = 0;
  model.ShowMainPanel(true, progress().game(), [&](auto&) { ++answers; });
  model.ShowVideo();
  play("press Cancel");
  EXPECT_EQ(answers, 0);
  model.ShowVideo();
  play("press Watch");
  // Cancel gave no answer and Watch gives one, so the count is 1 and not 2.
  EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace rivet::Velbrin::DebugModule
