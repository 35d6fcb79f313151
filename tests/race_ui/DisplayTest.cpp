#include "RaceInterfaceTest.h"

#include "engine/render/Renderer.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "race_ui/LablesControll.h"
#include "race_ui/controls/IGUIControllsButton.h"
#include "race_ui/display/CarsPositionsControll.h"
#include "race_ui/display/NumberCarPosition.h"
#include "race_ui/windows/ReviveControllerForUI.h"
#include "vehicle/Car2DAIController.h"

#include <map>
#include <set>

namespace rivet {
namespace {

using Display = RaceInterfaceTest;
using Mission = SerializableClasses::LevelData::Mission;

TEST_F(Display, WritesPlacesAndTimes) {
  const struct {
    std::string language;
    int place;
    std::string text;
  } places[] = {{"en-US", 1, "1st"},   {"en-US", 2, "2nd"},   {"en-US", 3, "3rd"},   {"en-US", 4, "4th"},
                {"en-US", 12, "12th"}, {"zh-CN", 4, "第4名"}, {"zh-TW", 1, "第1名"}, {"ja-JP", 2, "2位"},
                {"fr-FR", 1, "1er"},   {"fr-FR", 3, "3e"},    {"id-ID", 2, "ke-2"}};
  for (const auto& [language, place, text] : places) {
    // placeText() is given the number alone, so the language has to be set before each call; the
    // loop ends on id-ID, and English is put back after it.
    translations().setLanguage(language);
    EXPECT_EQ(NumberCarPosition::placeText(place), text) << language;
  }
  translations().setLanguage("en-US");
  // The last field counts hundredths, so 0.1 s reads 10, and a time just below zero reads as zero.
  // The float nearest to 2.07 lies slightly under it, so cutting its exact value to hundredths
  // would give 06 and not 07.
  for (const auto& [seconds, text] : {std::pair{2.07f, "00:02:07"}, {0.1f, "00:00:10"}, {-0.01f, "00:00:00"}})
    EXPECT_EQ(ReviveControllerForUI::timerText(seconds), text);
  EXPECT_EQ(InterfaceModel::FormatedTimeString(65), "01:05");
}

TEST_F(Display, TheMissionTurnsGreenWhenMetAndTheClockRedWhenSpent) {
  open(Mission::Flips);
  go();
  const ui::Label& label = *view().MissionProgressLabel;
  // Overwrites the level's own target, so that the texts below do not depend on how the level is
  // tuned: one flip of two stays white, the second meets the mission.
  race().levelData.target = 2;
  race().OnFlipAdd(1);
  EXPECT_EQ(label.text(), "1/2");
  EXPECT_EQ(label.style.color, kWhite);
  race().OnFlipAdd(1);
  EXPECT_EQ(label.style.color, ui::kGreen);

  play("restart");
  open(Mission::Time);
  go();
  // Leaves 2.5 s on the clock. After 0.1 s about 2.4 s remain, shown as 00:02; after 3.6 s more
  // the time is overdrawn by about 1.2 s, where the mission label stops at zero while timeLabel
  // goes on to -1.
  race().timeElapsed = race().totalTime - 2.5f;
  play(R"(wait 0.1
          expect text MissionProgressLabel "00:02"
          wait 3.6
          expect text MissionProgressLabel "00:00"
          expect text timeLabel "-1")");
  EXPECT_EQ(view().MissionProgressLabel->style.color, ui::kRed);
}

TEST_F(Display, MessagesTakeTurnsAndNoneIsLost) {
  open();
  play("tap ToDoResume");
  // The three are sent within one frame, so they have to queue: at 0.4 s the first stands alone,
  // and at 1.4 s it has given way to the other two. The third key begins with a space that the
  // shown text does not have.
  for (const char* key : {"Flip", "Kill", " Boss killed"})
    view().SetBonusMessage(key, AnimStyle::BonusMessageAnim);
  play(R"(wait 0.4
          expect visible "Flip!"
          expect hidden "Kill!"
          wait 1
          expect hidden "Flip!"
          expect visible "Kill!"
          expect visible "Boss killed!"
          wait 1)");
  translations().setLanguage("ja-JP");
  // In Japanese this message comes as a picture, so the text object must stay hidden.
  view().SetBonusMessage("Kill", AnimStyle::BonusMessageAnim2);
  play("wait 0.4\nexpect visible MessagesKill/picture\nexpect hidden BonusMessage");
}

TEST_F(Display, AWreckedRivalIsMarkedOnTheBar) {
  open();
  go();
  const auto& bar = *view().object().findInChildren<CarsPositionsControll>();
  // totalCars counts the player's truck too, while the bar lists rivals only. With 4 cars CarsList
  // holds 3, and one wreck leaves 2 thumbs.
  ASSERT_EQ(std::ssize(bar.CarsList), race().totalCars - 1);
  play("expect hidden ObjDead");
  bar.CarsList.front().aicont->SetDamage(100);
  play("until visible ObjDead 1");
  EXPECT_EQ(std::ssize(bar.ThumbsList), race().totalCars - 2);
}

TEST_F(Display, PlacesInABunchStackUpwardsFromTheLastEachWithItsBar) {
  open();
  go();
  std::vector<Object*> bunch;
  // carTransforms holds the finish line along with the trucks; the line has to be left out, or it
  // would be moved into the bunch and counted as a place.
  for (Object* entry : race().carTransforms)
    if (entry != race().finish)
      bunch.push_back(entry);
  ASSERT_GE(std::ssize(bunch), 3);
  const Vec2 spot = race().car->position();
  // Trucks pressed into one another this hard would crush the player's, and the heavy rival of this level does.
  for (int frame = 0; frame < 60; ++frame) {
    // The positions are set anew before each frame, because physics would otherwise push the
    // overlapping trucks apart. They start from a spot read once, so the bunch does not drift over
    // the 60 frames in which the labels settle.
    for (std::size_t i = 0; i < bunch.size(); ++i)
      bunch[i]->setPosition(spot + Vec2{0.3f * float(i), 0});
    race().carController->HealthModule.IncreaseHealth(race().carController->HealthModule.MaxValue);
    session.frame();
  }
  // Keyed by the text shown, in canvas units. Two trucks with the same place would share one
  // entry, and the size check after the loop would fail.
  std::map<std::string, Rect> labels;
  int bars = 0;
  for (const NumberCarPosition* each : view().object().findAllInChildren<NumberCarPosition>())
    if (const auto* label = each->object().get<ui::Label>(); !label->text().empty()) {
      const ui::Spot spot = ui::spotOf(each->object());
      // Measures the laid-out text and not the label's box, which may be larger than what is seen.
      const Rect text = Rect::around(spot.pose.position, label->layoutIn(spot.size).extent);
      labels[label->text()] = text;
      // A rival's bar hangs right under its own place, in front of every truck of the bunch.
      const auto* rival = each->target->get<Car2DAIController>();
      // The player's truck has no Car2DAIController, and a rival may have no bar on show at the
      // moment; both are skipped, and the count of bars is checked at the end.
      Object* bar = rival ? rival->HealthBarShown() : nullptr;
      if (!bar)
        continue;
      ++bars;
      // The bar lives in the world and the label on the canvas, so both are turned into pixels
      // first. There y grows downwards: the bar's min.y is its top edge and must lie within 6
      // pixels of the text's lower edge, max.y.
      const Rect under = onScreen(boundsOfTree(*bar));
      const Rect place = ui::toPixels(text);
      EXPECT_NEAR(under.centre().x, place.centre().x, 1.5f) << label->text();
      EXPECT_NEAR(under.min.y, place.max.y, 6) << label->text();
      for (const SpriteRenderer* sprite : bar->findAllInChildren<SpriteRenderer>())
        for (Object* truck : bunch) {
          const auto* other = truck->get<Car2DAIController>();
          const Object* tag = other ? other->HealthBarShown() : nullptr;
          // A truck's own health bar hangs under it as well, so its sprites are left out: bars
          // need to be in front of trucks, not of one another.
          for (const SpriteRenderer* body : truck->findAllInChildren<SpriteRenderer>())
            if (!tag || !body->object().isWithin(*tag)) {
              // Pairs compare the sorting layer first, and the order only within the same layer.
              EXPECT_GT(std::pair(int(sprite->sortingLayer), sprite->order),
                        std::pair(int(body->sortingLayer), body->order));
            }
        }
    }
  ASSERT_EQ(std::ssize(labels), std::ssize(bunch));
  EXPECT_GE(bars, 2);
  // Where there is no room above, a label steps aside; in one column the places read upwards.
  for (int place = 1; place < std::ssize(bunch); ++place)
    for (int later = place + 1; later <= std::ssize(bunch); ++later) {
      const Rect ahead = labels.at(NumberCarPosition::placeText(place));
      const Rect behind = labels.at(NumberCarPosition::placeText(later));
      EXPECT_FALSE(ahead.intersected(behind).size().x > 0 && ahead.intersected(behind).size().y > 0)
          << place << " and " << later;
      // Labels that share a column are compared by height, in canvas units where y grows upwards.
      // For labels that share a row, one of the two differences is the gap and the other is
      // negative: with ahead at 100 to 140 and behind at 170 to 210 they are -110 and 30, and the
      // larger, 30, is enough.
      if (ahead.min.x < behind.max.x && behind.min.x < ahead.max.x) {
        EXPECT_GE(ahead.min.y, behind.max.y) << place << " over " << later;
      } else if (ahead.min.y < behind.max.y && behind.min.y < ahead.max.y) {
        // Side by side, two places stand far enough apart not to read as one.
        EXPECT_GE(std::max(ahead.min.x - behind.max.x, behind.min.x - ahead.max.x), 20) << place << " by " << later;
      }
    }
}

// The line is moved in among the trucks, so that some are past it.
TEST_F(Display, EveryTruckShowsAPlaceOfItsOwnOnBothSidesOfTheLine) {
  open();
  go();
  std::vector<Object*> trucks;
  for (Object* entry : race().carTransforms)
    if (entry != race().finish)
      trucks.push_back(entry);
  ASSERT_GE(std::ssize(trucks), 3);
  const Vec2 spot = race().car->position();
  for (int pastTheLine = 0; pastTheLine < std::ssize(trucks); ++pastTheLine) {
    // A multiset keeps duplicates, so a place shown twice cannot pass for a missing one.
    std::multiset<std::string> shown;
    for (int frame = 0; frame < 20; ++frame) {
      // The player last, so that it is never past the line.
      float x = 4.5f * float(trucks.size());
      // x is lowered only when a rival is placed. With 4 trucks it starts at 18, the rivals stand
      // at 13.5, 9 and 4.5, and the player at 0.
      for (Object* truck : trucks)
        truck->setPosition(spot + Vec2{truck == race().car.get() ? 0 : x -= 4.5f, 0});
      // Puts the line between two trucks, 2 units short of a rival's spot. With 4 trucks and one
      // past it, that is 4.5 * 3 - 2 = 11.5, which only the rival at 13.5 has passed; with none
      // past it, the line is at 16.
      race().finish->setPosition(spot + Vec2{4.5f * float(trucks.size() - pastTheLine) - 2, 0});
      session.frame();
    }
    for (const NumberCarPosition* each : view().object().findAllInChildren<NumberCarPosition>())
      if (const auto& text = each->object().get<ui::Label>()->text(); !text.empty())
        shown.insert(text);
    std::multiset<std::string> places;
    for (int place = 1; place <= std::ssize(trucks); ++place)
      places.insert(NumberCarPosition::placeText(place));
    EXPECT_EQ(shown, places) << pastTheLine << " past the line";
  }
}

TEST_F(Display, ARivalsHealthBarNeverShowsAmongTheCountersAtTheTop) {
  open();
  go();
  Object& rival = **std::ranges::find_if(race().carTransforms,
                                         [](Object* entry) { return entry->get<Car2DAIController>() != nullptr; });
  Object& bar = rival.get<Car2DAIController>()->HealthLabel();
  // The parent of the label is measured, so the area to keep clear is the whole counter and not
  // just its number.
  const Rect counter = ui::toPixels(ui::spotOf(*LablesControll::instance()->RocketsLable->object().parent()).bounds());
  int shown = 0;
  // The truck rises past the rocket counter, from the middle of the screen to above its top.
  for (float y = 360; y > -60; y -= 4) {
    rival.setPosition(Camera::main()->screenToWorld({counter.centre().x, y}));
    session.frame();
    if (!bar.live())
      continue;
    // A hidden bar meets the rule as well, so the frames with a visible one are counted; of the
    // 105 positions more than 10 must show it, or the check would prove nothing.
    ++shown;
    EXPECT_FALSE(onScreen(boundsOfTree(bar)).overlaps(counter)) << "truck at " << y;
  }
  EXPECT_GT(shown, 10);
}

// A rival half off either side of the screen keeps its whole place in view.
TEST_F(Display, APlaceAtTheEdgeOfTheScreenIsShownWhole) {
  open();
  go();
  Object& rival = **std::ranges::find_if(race().carTransforms,
                                         [](Object* entry) { return entry->get<Car2DAIController>() != nullptr; });
  const auto tags = view().object().findAllInChildren<NumberCarPosition>();
  const auto tag = std::ranges::find_if(tags, [&](const NumberCarPosition* each) { return each->target == &rival; });
  ASSERT_NE(tag, tags.end());
  const Vec2 pixels(world().screenSize);
  for (const float x : {pixels.x - 4, 4.0f}) {
    for (int frame = 0; frame < 60; ++frame) {
      // Worked out again in each frame, since the camera and the truck may both have moved in the
      // last one.
      rival.setPosition(Camera::main()->screenToWorld({x, pixels.y / 2}));
      session.frame();
    }
    const auto* label = (*tag)->object().get<ui::Label>();
    ASSERT_FALSE(label->text().empty()) << "truck at " << x;
    const ui::Spot spot = ui::spotOf((*tag)->object());
    const Rect text = ui::toPixels(Rect::around(spot.pose.position, label->layoutIn(spot.size).extent));
    EXPECT_GE(text.min.x, 0) << "truck at " << x;
    EXPECT_LE(text.max.x, pixels.x) << "truck at " << x;
  }
}

// The buttons' rectangles are kept from frame to frame, so each way that one can change is tried: as built, after
// their parent has moved, while one is held down and shrunk, and on a screen of another shape.
TEST_F(Display, APlaceKeepsOffTheDrivingButtonsWhereverTheyAre) {
  open();
  go();
  Object& rival = **std::ranges::find_if(race().carTransforms,
                                         [](Object* entry) { return entry->get<Car2DAIController>() != nullptr; });
  const auto tags = view().object().findAllInChildren<NumberCarPosition>();
  const auto tag = std::ranges::find_if(tags, [&](const NumberCarPosition* each) { return each->target == &rival; });
  ASSERT_NE(tag, tags.end());
  std::vector<IGUIControllsButton*> buttons;
  for (IGUIControllsButton* button : view().object().findAllInChildren<IGUIControllsButton>())
    buttons.push_back(button);
  ASSERT_FALSE(buttons.empty());
  IGUIControllsButton& held = *buttons.front();
  Object& layout = *held.object().parent();

  const auto sweep = [&](const std::string& when) {
    int near = 0;
    // Read at the start of each sweep, so that the truck circles the button where it is now, not
    // where it was built.
    const Rect aim = ui::toPixels(ui::spotOf(held.object()).bounds());
    for (float dx = -160; dx <= 160; dx += 80)
      for (float dy = -160; dy <= 160; dy += 80)
        for (int frame = 0; frame < 20; ++frame) {
          rival.setPosition(Camera::main()->screenToWorld(aim.centre() + Vec2{dx, dy}));
          session.frame();
          const auto* label = (*tag)->object().get<ui::Label>();
          if (label->text().empty())
            continue;
          const ui::Spot spot = ui::spotOf((*tag)->object());
          const Rect text = Rect::around(spot.pose.position, label->layoutIn(spot.size).extent);
          for (const IGUIControllsButton* button : buttons) {
            const Rect face = ui::spotOf(button->object()).bounds();
            // Counts the times when the text's centre is within 200 units of a button's, to show
            // that the label really had something to avoid.
            near += glm::distance(text.centre(), face.centre()) < 200;
            // A failed assertion leaves only this lambda, so the remaining sweeps still run.
            ASSERT_FALSE(text.sharesArea(face))
                << when << ", truck " << dx << ", " << dy << " px off " << button->object().name;
          }
        }
    EXPECT_GT(near, 20) << when << ": the place never came near the buttons";
  };
  sweep("as built");
  // The shift is not undone, so the sweeps with the held button and at 4:3 also run with the
  // layout raised.
  layout.setLocalPosition(layout.localPosition() + Vec2{0, 220});
  sweep("moved up");
  held.pressed({});
  sweep("held down");
  held.released({});
  world().screenSize = {960, 720};
  sweep("at 4:3");
}

TEST_F(Display, TheAimMarkerShowsOnlyWhileThereIsARocketToFire) {
  open();
  go();
  const ui::Image& marker = *view().object().child("Target")->findInChildren<ui::Image>();
  EXPECT_TRUE(marker.enabled());
  // Empties the rocket store directly; the view only notices in a later frame, hence the wait.
  truck().WeaponModule.barrel.Value = 0;
  play("wait 0.1");
  EXPECT_FALSE(marker.enabled());
}

TEST_F(Display, ShowsOneLayout) {
  open();
  const struct {
    bool tilt, left, extra;
    const char* layout;
  } cases[] = {{true, true, true, "TiltControlls"},
               {false, true, true, "LeftHandControlls"},
               {false, false, true, "ExtraControlls"},
               {false, false, false, "RightHandControlls"}};
  for (const auto& [tilt, left, extra, layout] : cases) {
    view().SetControlls(tilt, left, extra);
    // Goes through the siblings as well, so a layout left on from the previous case fails too. The
    // cases show the precedence: tilt wins over left, and left over extra.
    for (const auto& each : view().TiltControlls->parent()->children())
      EXPECT_EQ(each->active(), each->name == layout) << layout;
  }
}

TEST_F(Display, SeveralFingersWorkAtOnce) {
  open();
  go();
  truck().WeaponModule.barrel.Value = 2;
  play("wait 0.1\nfinger 1 down Left\nfinger 2 down Turbo\nfinger 3 down Rocket\nwait 0.1");
  EXPECT_EQ(truck().rotationUse, -1);
  EXPECT_TRUE(truck().TurboModule.isUsed);
  // Right is pressed while finger 1 still holds Left: the later press wins, and lifting it gives
  // the steering back to Left.
  play("finger 4 down Right\nwait 0.1");
  EXPECT_EQ(truck().rotationUse, 1);
  play("finger 4 up\nfinger 2 up\nwait 0.1");
  EXPECT_EQ(truck().rotationUse, -1);
  EXPECT_FALSE(truck().TurboModule.isUsed);

  play("finger 1 up\nwait 1.5");
  EXPECT_EQ(truck().rotationUse, 0);
  // Finger 3 has been down since the first script, so only one of the two rockets is gone; it has
  // to be lifted before another tap can fire the second.
  EXPECT_EQ(truck().WeaponModule.barrel.Value, 1) << "a held button fires once";
  play("finger 3 up\nwait 0.1\ntap Rocket\nwait 0.1");
  EXPECT_EQ(truck().WeaponModule.barrel.Value, 0);
}

TEST_F(Display, AnEmptyTurboComesBackUnderARestingFinger) {
  open();
  go();
  truck().TurboModule.barrel.Value = 0;
  // Without this the barrel could refill by itself, and the turbo would come back before
  // Increase() is called.
  truck().TurboModule.barrel.Restore = false;
  play("wait 0.1\nfinger 1 down Turbo\nwait 0.1");
  EXPECT_FALSE(truck().turboUse);
  truck().TurboModule.Increase(100);
  play("wait 0.1");
  EXPECT_TRUE(truck().turboUse);
  // Finger 1 is still down here, so it is the pause alone that ends the turbo.
  play("key Escape\nwait 0.1");
  EXPECT_FALSE(truck().turboUse) << "a pause lets go of the buttons";
}

} // namespace
} // namespace rivet
