/*
 * Builds the challenges screen: three daily rows, one weekly and one monthly, with one prize show
 * for all of them. Each row is a ChallengesItem whose pictures, texts and bar are stored in its
 * handles. Two animators serve a row, one on the button for its three faces and one on the card
 * for its finished look, and they move from state to state by triggers or by a state's name. The
 * controller gets the rows, and a last pass gives each row what it shares with the others.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "rewards/PrizeShow.h"
#include "rewards/layout/RewardKit.h"
#include "rewards/missions/ChallengesController.h"
#include "rewards/missions/ChallengesItem.h"

namespace rivet {
namespace {

using namespace ui;
using missions::Period;

// Five rows of this height take 560, before the gaps between them.
constexpr Vec2 kRow{1160, 112};

/// The button shows one of three faces: go, take, done.
void addButton(Object& card, ChallengesItem& item) {
  item.Go = imageButton(card, "Go", right({16, 0}, {230, 82}));
  item.Go->sinks = true;
  // The button lies on the card that holds the item, so the captured reference stays good while
  // the button is there.
  item.Go->action = [&item] { item.GoToLevel(); };
  Object& holder = item.Go->object();
  // The faces are only pictures: the press goes to the button that holds them.
  const auto addFace = [&holder](std::string name, Tone tone, const Words& words, std::string icon) -> Button& {
    Button& face = button(holder, std::move(name), stretch(), tone, words, std::move(icon));
    face.setEnabled(false);
    return face;
  };
  // The icon depends on item.CT, which therefore has to be set before addButton is called.
  const Button& start = addFace("start", Tone::Blue, "Go", item.CT == Period::Day ? "icon_video" : "icon_play");
  item.GoBtnImage = start.face;
  Object& take = addFace("take", Tone::Green, "TAKE", "icon_gift").object();
  Object& done = image(holder, "done", sized({80, 80}), "db_checkpoint_green").object();

  // Makes a clip that sets the alpha of all three faces, 1 for the shown one and 0 for the others.
  // If a clip left a face out, that face could stay visible from the state before.
  const auto showing = [&](Object& shown) {
    Clip clip;
    for (Object* face : {&start.object(), &take, &done})
      addFade(clip, *face, {{0, face == &shown ? 1.0f : 0.0f}});
    return clip;
  };
  // The triggers work from any state: "reward_on" leads to the pulsing "take", "completed_on" to a
  // mark that shrinks from double size in 0.3 seconds. No trigger leads to kButtonCompleted, which
  // shows the mark at rest; it has to be entered by name.
  item.ControllerBtn = holder.add<Animator>()
                           .addState("start", showing(start.object()))
                           .addState("take", showing(take).scale(take, {{0, 1}, {0.5f, 1.06f}, {1, 1}}).looping())
                           .addState("stamp", showing(done).scale(done, {{0, 2}, {0.3f, 1, Ease::OutBack}}))
                           .addState(ChallengesItem::kButtonCompleted, showing(done))
                           .addTransition(Animator::kAnyState, "take", {.trigger = "reward_on"})
                           .addTransition(Animator::kAnyState, "stamp", {.trigger = "completed_on"});
}

// Lays a finished look over the card, clear in "open" and faded in over 0.4 seconds by
// "get_reward". kRowCompleted is opaque from its first moment and has no transition, so a row that
// was finished earlier can go straight to it without the fade.
Animator& addDoneCard(Object& card) {
  Object& done = image(card, "doneCard", stretch(), "ui_card_done").object();
  const auto fading = [&done](Curve<float> alpha) {
    Clip clip;
    return addFade(clip, done, std::move(alpha));
  };
  return card.add<Animator>()
      .addState("open", fading({{0, 0}}))
      .addState("paying", fading({{0, 0}, {0.4f, 1}}))
      .addState(ChallengesItem::kRowCompleted, fading({{0, 1}}))
      .addTransition("open", "paying", {.trigger = "get_reward"});
}

// The slot counts from 0 within its period, so the three daily rows are 0 to 2 while the weekly
// and the monthly row are both 0.
ChallengesItem& addRow(Object& list, std::string name, Period period, int slot) {
  const bool daily = period == Period::Day;
  Object& card = panel(list, std::move(name), sized(kRow), daily ? "ui_card" : "ui_card_special");
  auto& item = card.add<ChallengesItem>();
  item.CT = period;
  item.numberMission = slot;
  // Added before the pictures and texts, so that it covers the card but not them.
  item.ControllerGlobal = addDoneCard(card);
  // The four pictures lie on top of each other in one place. Their index in IcoMissions follows
  // this list, so a change of order changes which picture an index means; the same holds for
  // IcoReward below.
  for (const char* sprite : {"mission_coins", "mission_flips", "mission_kills", "mission_place"})
    item.IcoMissions.push_back(image(card, sprite, left({18, 2}, {140, 96}), sprite).object());

  item.ChallengsTypes = label(card, "ChallengsTypes", topLeft({176, 12}, {500, 26}), verbatim(""),
                              kHeading.sized(20).coloured(daily ? kBlue : kGold).left());
  item.Opis = label(card, "Opis", topLeft({176, 36}, {500, 36}), verbatim(""), kBody.left());
  item.Fill = progressBar(card, "Fill", bottomLeft({174, 15}, {500, 24}));

  Object& reward = image(card, "reward", right({266, 2}, {196, 76}), "ui_panel_inset").object();
  for (const char* icon : {"icon_fuel", "icon_coin", "icon_wheel"})
    item.IcoReward.push_back(image(reward, icon, left({12, 0}, {54, 54}), icon).object());
  item.RewardColl = label(reward, "RewardColl", stretch(68, 8, 12, 8), verbatim(""), kNumber.coloured(kGold));
  addButton(card, item);
  return item;
}

void buildChallenges(Object& scene) {
  const SideScreen screen = addSideScreen(scene, "challengesScreen", "CHALLENGES");
  Object& list = column(screen.body, "rows", stretch(), 8);
  // Added after the list, so the prize bursts out over the rows.
  PrizeShow& prize = addPrizeShow(screen.body, "prize");
  auto& controller = screen.root.add<ChallengesController>();
  controller.ColorForVideo = Color::hex(0xffb4ff);
  controller.Day1 = addRow(list, "Day1", Period::Day, 0);
  controller.Day2 = addRow(list, "Day2", Period::Day, 1);
  controller.Day3 = addRow(list, "Day3", Period::Day, 2);
  controller.Week1 = addRow(list, "Week1", Period::Week, 0);
  controller.Month1 = addRow(list, "Month1", Period::Month, 0);
  // This has to follow the last addRow, since it reaches just the rows that are already in the
  // list.
  for (ChallengesItem* row : list.findAllInChildren<ChallengesItem>()) {
    row->Exit = screen.exit;
    row->prize = prize;
  }
}

const Registration registration([] { registerScene("Challenges", buildChallenges); });

} // namespace
} // namespace rivet
