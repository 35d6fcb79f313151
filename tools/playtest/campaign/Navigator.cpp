/*
 * Finds the way through the menus, with short scripts where the path is fixed and by polling the
 * screen where it varies. Input goes through the session, while scene names and progress are read
 * from the game directly. The bare map is the common ground: opening the garage and starting a
 * race both begin there, and `returnToMap` leads back to it. Each polling loop has a limit, so a
 * lost player does not wait forever.
 */
#include "playtest/campaign/Navigator.h"

#include "app/GameEnergyLogic.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/core/Scenes.h"
#include "playtest/Screen.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

/// What closes each thing that may come between two races, without spending or watching anything.
constexpr const char* kWaysOut[] = {"ResultResume", "buttonCollect", "buttonClose", "btnClose", "_btnClose",
                                    "close",        "closeCoin",     "btnNo",       "_btnBack"};
/// Notices open a moment after the map does.
constexpr double kCalmSeconds = 1.2;
// Given to a tapped window before the next look.
constexpr double kClosingSeconds = 0.5;
// Seconds between two looks at the screen.
constexpr double kGlance = 0.2;
constexpr double kPatience = 60;
constexpr int kMostDrags = 40;

} // namespace

void Navigator::play(const std::string& script) { playScript(session_, script, "campaign"); }

void Navigator::press(const std::string& target) { play("press " + target); }

void Navigator::passOpening() {
  play(R"(until visible listPosition
          press btnUp
          press btnOk
          press btnContinue
          until scene Comix)");
  // The button is tapped whenever it can be pressed, so the number of pages need not be known. At
  // five looks a second, a minute allows about 300.
  for (double waited = 0; scenes().mainName() == "Comix" && waited < kPatience; waited += kGlance) {
    if (const auto next = findPressPoint({"btnNext"}))
      session_.tap(*next);
    session_.wait(kGlance);
  }
  play("until scene 1_1");
}

void Navigator::passMapTutorial() {
  play(R"(press ResultResume
          press _btnLvl
          press _objStep2/_btnGarage
          press _btnUpArmor
          press _objStep4/_btnRace
          until scene 1_2)");
}

// The scene and the window flag are not enough: a level cell must also be pressable, which it is
// not while something covers the map.
bool Navigator::isOnBareMap() const {
  return scenes().mainName() == "Levels" && !progress().settings().OpenWindow &&
         std::ranges::any_of(pressableControls(),
                             [](const auto& control) { return control.object->name.starts_with("level_"); });
}

// Taps at most one control, the first of the list that can be pressed now. With none there it
// returns at once, and the caller looks again later.
void Navigator::dismissSomething() {
  for (const char* wayOut : kWaysOut)
    if (const auto point = findPressPoint({wayOut})) {
      session_.tap(*point);
      return session_.wait(kClosingSeconds);
    }
}

void Navigator::returnToMap() {
  // The calm must be unbroken: about six good looks in a row make 1.2 seconds, and a notice that
  // opens late sets it back to 0. The half second after a dismissal is not counted in `waited`.
  for (double waited = 0, calm = 0; calm < kCalmSeconds; waited += kGlance) {
    if (waited > kPatience)
      throw Failure("there is no way back to the map");
    calm = isOnBareMap() ? calm + kGlance : 0;
    if (calm == 0)
      dismissSomething();
    session_.wait(kGlance);
  }
}

// Does not compare the price with the purse, so the caller must know that a truck not yet owned
// can be paid for.
void Navigator::openGarage(int truck) {
  const std::string card = fmt::format("card_{}/CarSellectBtn", truck);
  press("_btnGarage");
  play("until visible " + card);
  if (!progress().game().boughtCars[std::size_t(truck)])
    press(card);
  // Buying or an earlier choice may already have brought the truck in. The card is pressed again
  // only if the tuning button stays away for a second.
  if (!session_.waitUntil([] { return findPressPoint({"_btnTuning"}).has_value(); }, 1))
    press(card);
  play("until visible _btnTuning");
}

void Navigator::scrollTo(const std::string& cell) {
  const Vec2 middle = Vec2(world().screenSize) / 2.0f;
  const Vec2 stroke{middle.x / 3, 0};
  for (int drags = 0; !findPressPoint({cell}); ++drags) {
    if (drags == kMostDrags)
      throw Failure(cell + " cannot be reached on the map");
    const std::vector shown = ui::visibleWidgets();
    const auto inView =
        std::ranges::find_if(shown, [](const auto& widget) { return widget.object->name.starts_with("level_"); });
    // The cells share a parent, so a visible one serves as the reference for a cell that is out of
    // view.
    const Object& wanted = *inView->object->parent()->child(cell);
    // How far the wanted cell lies from the middle of the screen, with local units taken as
    // pixels. With the reference at 100 and shown at pixel 400, the wanted cell at 900 and the
    // middle at 640, it is 900 - 100 + 400 - 640 = 560.
    const float offset =
        wanted.localPosition().x - inView->object->localPosition().x + inView->pixels.centre().x - middle.x;
    const Vec2 from = middle + stroke * glm::sign(offset);
    // The finger moves against the offset, by half a screen at most. It starts a third of that
    // half beyond the middle, so even the longest stroke stays on the screen: on a width of 1280,
    // from about 853 to 213.
    session_.drag(from, from - Vec2{std::clamp(offset, -middle.x, middle.x), 0}, kFramesPerSecond);
    session_.wait(1);
  }
}

void Navigator::startRace(int location, int level) {
  if (const GameEnergyLogic& fuel = GameEnergyLogic::instance(); !fuel.isEnoughForRace()) {
    // Time for a whole tank, whatever is left in it.
    const double wait = double(fuel.GetRestoreTime()) * fuel.GetMaximum();
    if (!fuelWaits_.firstFrame)
      fuelWaits_.firstFrame = session_.frames();
    ++fuelWaits_.count;
    fuelWaits_.seconds += wait;
    session_.moveClock(wait);
    // Closes what the jump in time may have opened, before the cell is looked for.
    returnToMap();
  }
  const std::string cell = fmt::format("level_{}_{}", location, level);
  scrollTo(cell);
  press(cell);
  press(location == kTournamentLocation ? "_newBriefing/_btnRaceADS" : "_newBriefing/_btnRace");
  // The scene is named after the level's base level, which need not be its own number.
  play("until scene " + raceSceneName(location, Config::level(location, level).baseLevel));
}

} // namespace rivet::playtest
