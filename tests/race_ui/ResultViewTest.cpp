/*
 * The test plays the count-up that ShowResultView starts and checks its order: the first total,
 * then the rest added to it.
 */
#include "race_ui/ResultView.h"

#include "app/Utilities.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

using ResultViewTest = PlayTest;

TEST_F(ResultViewTest, CountsThePrizesAndThenTheRest) {
  play("given veteran\nstart Levels");
  auto& view = *spawn("ResultView", &ui::canvas(scenes().main(), "result", 100))->get<ResultView>();
  Utilities::instance().start(view.ShowResultView(true, false, 1001, 0, 7, 120));
  // The total ends at 1128, which is 1001 plus the 7 collected coins and the 120 of bounty.
  play(R"(until text result/total "1001" 4
          expect text result/starCoins "1001"
          until text result/total "1128" 2
          until text headBounty "120" 2
          expect text collectedCoins "7")");
  EXPECT_TRUE(view.stars[0]->active());
  EXPECT_FALSE(view.stars[1]->active());
}

} // namespace
} // namespace rivet
