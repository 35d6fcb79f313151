/*
 * Leads a new player through the map's tutorial, from the level button through the garage to the
 * race. `buyArmor` plays the steps up to the armour purchase, and the tests differ in the state
 * they set beforehand and in where the last step leads. One test looks at the layout instead, and
 * measures the bubbles while their steps are on the screen.
 */
#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "garage/NewGarageController.h"
#include "map/MapUIView.h"
#include "race_ui/NewTutorial.h"

namespace rivet {
namespace {

// The base constructor has already run its `given veteran`, so `given newcomer` comes second and
// replaces it. Coins start at zero, which means that armour can be paid for only with what the
// tutorial gives.
class MapTutorial : public MapTest {
protected:
  MapTutorial() { play("given newcomer\n given coins 0"); }
  void buyArmor() { play("press _btnLvl\n press _objStep2/_btnGarage\n press _btnUpArmor\n wait 1.5"); }
};

TEST_F(MapTutorial, ItsGiftPaysForTheArmourAndItRunsOnce) {
  openMap();
  buyArmor();
  EXPECT_EQ(progress().Car().armorActLev, 1);
  play("tap _objStep4/_btnRace");
  crash();
  // Read after the crash, so this is the saved balance. A second gift on reopening the map would
  // raise it.
  const int coins = game().currency;
  openMap();
  play("expect pressable level_1_2");
  EXPECT_EQ(game().currency, coins);
}

TEST_F(MapTutorial, ItsBubblesHideNeitherWhatTheySpeakOfNorTheGoalsNorTheTruck) {
  // Only a live object will do, so an inactive one with the same name is passed over.
  const auto part = [](std::string_view name) -> const Object& {
    const Object* found = findComponent<MapUIView>()->object().findObject(
        [name](const Object& each) { return each.name == name && each.live(); });
    EXPECT_TRUE(found) << name;
    return *found;
  };
  // The bubble must already be visible when this is called. Each size gets half a second before
  // anything is measured.
  const auto expectClear = [&](const Object& step, std::initializer_list<std::string_view> kept) {
    const Object& bubble = *step.child("bubble");
    for (const IVec2 size : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2340, 1080}, IVec2{2560, 1080}}) {
      world().screenSize = size;
      play("wait 0.5");
      for (const std::string_view name : kept)
        EXPECT_FALSE(ui::spotOf(bubble).bounds().sharesArea(ui::spotOf(part(name)).bounds()))
            << step.name << " hides " << name << " at " << size.x << "x" << size.y;
    }
    // Goes back to the size at which the following steps press their buttons.
    world().screenSize = {1280, 720};
  };
  openMap();
  const NewTutorial& tutorial = *findComponent<NewTutorial>();
  play("press _btnLvl\n until visible _objStep2/bubble");
  expectClear(*tutorial._objStep2, {"_btnGarage", "_txtCupText_row", "_txtStarText_row"});
  play("press _objStep2/_btnGarage\n until visible _objStep3/bubble");
  expectClear(*tutorial._objStep3, {"_itemArmor", "truck", "shelves"});
}

TEST_F(MapTutorial, LeadsOnToTheRaceWhenTheArmourIsTooDear) {
  // From level 4 the next armour costs more than the gift, so the coin shop appears, yet the
  // tutorial still goes on to the race.
  progress().Car().armorActLev = 4;
  openMap();
  buyArmor();
  play("expect visible _btnCoinCategory\n tap _objStep4/_btnRace\n until scene 1_2 2");
}

TEST_F(MapTutorial, LetsGoOfAPlayerWithoutFuel) {
  play("given fuel 0");
  openMap();
  buyArmor();
  // Without fuel the race button leads to the fuel shop. After Escape the garage button must
  // answer again, which shows that the tutorial no longer holds the player.
  play("tap _objStep4/_btnRace\n until pressable _btnFuelCategory 2\n key Escape\n until pressable _btnGarage 2");
}

TEST_F(MapTutorial, WaitsBehindTheDailyBonus) {
  play("clock 90000");
  openMap();
  // The bonus pane has to be collected and closed before the first tutorial button is pressed.
  play("press buttonCollect\n press pane_dailyBonus/buttonClose");
  buyArmor();
  EXPECT_EQ(progress().Car().armorActLev, 1);
}

TEST_F(MapTutorial, SparesAPlayerWhoHasWonLevelTwo) {
  play("given reached 1 3");
  openMap();
  play("expect pressable level_1_3");
  // The balance stays at zero: a player this far on gets no gift.
  EXPECT_EQ(game().currency, 0);
}

} // namespace
} // namespace rivet
