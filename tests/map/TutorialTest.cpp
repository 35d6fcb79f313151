#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "garage/NewGarageController.h"
#include "map/MapUIView.h"
#include "race_ui/NewTutorial.h"

namespace rivet {
namespace {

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
  const int coins = game().currency;
  openMap();
  play("expect pressable level_1_2");
  EXPECT_EQ(game().currency, coins);
}

TEST_F(MapTutorial, ItsArmourHintLeavesTheTruckInView) {
  openMap();
  play("press _btnLvl\n press _objStep2/_btnGarage\n until visible _objStep3/bubble");
  Object& garage = findComponent<MapUIView>()->garage().object();
  const Object& truck = *garage.findObject([](const Object& part) { return part.name == "truck"; });
  const Object& bubble = *findComponent<NewTutorial>()->_objStep3->child("bubble");
  for (const IVec2 size : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2340, 1080}}) {
    world().screenSize = size;
    play("wait 0.5");
    EXPECT_FALSE(ui::spotOf(bubble).bounds().overlaps(ui::spotOf(truck).bounds())) << size.x << "x" << size.y;
  }
}

TEST_F(MapTutorial, LeadsOnToTheRaceWhenTheArmourIsTooDear) {
  progress().Car().armorActLev = 4;
  openMap();
  buyArmor();
  play("expect visible _btnCoinCategory\n tap _objStep4/_btnRace\n until scene 1_2 2");
}

TEST_F(MapTutorial, LetsGoOfAPlayerWithoutFuel) {
  play("given fuel 0");
  openMap();
  buyArmor();
  play("tap _objStep4/_btnRace\n until pressable _btnFuelCategory 2\n key Escape\n until pressable _btnGarage 2");
}

TEST_F(MapTutorial, WaitsBehindTheDailyBonus) {
  play("clock 90000");
  openMap();
  play("press buttonCollect\n press pane_dailyBonus/buttonClose");
  buyArmor();
  EXPECT_EQ(progress().Car().armorActLev, 1);
}

TEST_F(MapTutorial, SparesAPlayerWhoHasWonLevelTwo) {
  play("given reached 1 3");
  openMap();
  play("expect pressable level_1_3");
  EXPECT_EQ(game().currency, 0);
}

} // namespace
} // namespace rivet
