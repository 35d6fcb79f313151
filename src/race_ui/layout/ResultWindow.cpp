/*
 * Builds the window shown at the end of a race and fills a NewResultsController with its parts.
 * Trophy cards and a challenge card share the left side, a table of sums stands on the right, and
 * a row of buttons runs along the bottom. Nearly all that depends on the result is left blank or
 * hidden, and the animators wait for flags. Clicks on the restart and next buttons are connected
 * later in CanvasWindows::Init, so this has to run first.
 */
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "race_ui/ImageSpriteAnimation.h"
#include "race_ui/layout/RaceInterface.h"
#include "race_ui/windows/NewResultsController.h"

namespace rivet {
namespace {

using namespace ui;

// The trophy cards, the challenge card and the table of sums all take their top and height from
// these two values, so the two sides of the window stay level.
constexpr float kCardsTop = 52;
constexpr float kCardsHeight = 272;
constexpr float kTrophyWidth = 208;
constexpr float kGap = 12;

// Carries what addTrophy made to addTrophies, which files it under the controller's own names. The
// references point at objects in the scene and are turned into fields at once.
struct TrophyParts {
  Object& trophy;
  Animator& shine;
  Animator& bonusAnimator;
  Label& bonus;
};

// A negative stretch makes the rays larger than their parent by the reach on each side. One full
// turn takes 12 seconds at an even pace, so the loop has no visible seam.
Object& addRays(Object& parent, float reach) {
  Object& rays = image(parent, "rays", stretch(-reach), "ui_rays", kGold).object();
  animate(rays, Clip().angle(rays, {{0, 0}, {12, -360, Ease::Linear}}).looping());
  return rays;
}

/// It gives a jump when it is counted, and shines as well when it is new.
Animator& addShine(Object& trophy, std::string sprite) {
  Object& rays = addRays(trophy, 50);
  Object& picture = image(trophy, "picture", stretch(), std::move(sprite)).object();
  const Curve<float> jump{{0, 1}, {0.14f, 1.25f, Ease::Out}, {0.45f, 1, Ease::OutBack}};
  // "waiting" holds the rays at zero scale, so they need no switching off. "again" has no track
  // for the rays, and both it and "new" share the same jump of the picture. No transition leads
  // back to "waiting".
  return trophy.add<Animator>()
      .addState("waiting", Clip().scale(rays, {{0, 0}}))
      .addState("new", Clip().scale(picture, jump).scale(rays, {{0, 0}, {0.4f, 1, Ease::OutBack}}))
      .addState("again", Clip().scale(picture, jump))
      .addTransition("waiting", "new", {.flagSet = NewResultsController::kFirstFlag})
      .addTransition("waiting", "again", {.flagSet = kOnFlag});
}

// The slot counts from 0 at the left: slot 0 starts at 0 and slot 1 at 208 + 12 = 220. The empty
// socket stays visible, so an unearned trophy still shows its place.
TrophyParts addTrophy(Object& body, const std::string& name, int slot, const std::string& sprite, const Words& caption,
                      std::string bonusName) {
  const Place place = topLeft({(kTrophyWidth + kGap) * float(slot), kCardsTop}, {kTrophyWidth, kCardsHeight});
  Object& card = panel(body, name + "_card", place, "ui_panel_inset");
  // The rays reach 50 beyond each side of a 146 wide trophy, 246 in all, which is more than the
  // 208 of the card. The mask keeps them from spilling over the neighbours.
  card.add<Mask>();
  label(card, "caption", topBand(10, 44).inset(10, 0), caption, kHeading.sized(22).coloured(kPale));
  Object& socket = image(card, "socket", top({0, 58}, {146, 146}), sprite + "_empty").object();
  Object& trophy = popIn(hidden(box(socket, name)));

  Label& bonus =
      amount(card, std::move(bonusName), bottomBand(12, 48).inset(10, 0), "icon_coin", kNumber.coloured(kGold));
  // The line around the label is hidden and scaled, not the label itself, so whatever shares the
  // line with the sum comes and goes with it.
  Object& line = hidden(*bonus.object().parent());
  Animator& rising = line.add<Animator>().addSwitch(kOnFlag, Clip().scale(line, {{0, 0}, {0.3f, 1, Ease::OutBack}}));
  return {trophy, addShine(trophy, sprite), rising, bonus};
}

void addTrophies(Object& body, NewResultsController& result) {
  const TrophyParts cup = addTrophy(body, "CupObj", 0, "hud_big_cup", "FIRST PLACE", "_txtCoinFirstPlace");
  result.CupObj = cup.trophy;
  result._animFirstPlace = cup.shine;
  result._animCoinFirstPlace = cup.bonusAnimator;
  result._txtCoinFirstPlace = cup.bonus;
  const TrophyParts star = addTrophy(body, "StarObj", 1, "hud_big_star", "MISSION", "_txtCoinMission");
  result.StarObj = star.trophy;
  result._animMission = star.shine;
  result._animCoinMission = star.bonusAnimator;
  result._txtCoinMission = star.bonus;
}

// This card covers exactly the two trophy cards, 2 * 208 + 12 = 428 wide. It starts hidden, and
// the controller has to see to it that the trophies and the challenge are not shown together.
void addChallenge(Object& body, NewResultsController& result) {
  const Place place = topLeft({0, kCardsTop}, {2 * kTrophyWidth + kGap, kCardsHeight});
  Object& card = hidden(panel(body, "Chalendg", place, "ui_panel_inset"));
  card.add<Mask>();
  result.Chalendg = card;
  Object& pictures = row(card, "pictures", topBand(30, 130), 50);
  image(pictures, "board", sized({110, 110}), "icon_missions");
  Object& prize = popIn(hidden(box(pictures, "prize", sized({110, 110}))));
  addRays(prize, 60);
  // The three pictures fill the same square and all start active inside the hidden prize, so the
  // controller has to choose the one that fits the reward.
  result.coin = image(prize, "coin", stretch(), "icon_coin").object();
  result.spin = image(prize, "spin", stretch(), "icon_wheel").object();
  result.fuel = image(prize, "fuel", stretch(), "icon_fuel").object();
  result.TextCHALENDG = label(card, "TextCHALENDG", bottomBand(24, 76).inset(16, 0), {}, kNumber.sized(60));
}

/// At the left end of the level's caption, over the cup that first place would earn: a pill like the counters'.
void addPlace(Object& body, NewResultsController& result) {
  // The medal and the text are sized from this height. At 46 the medal is 64.4 across and stands
  // out above and below the pill, and the text starts at 48.3 to clear it.
  constexpr float kHeight = 46;
  Object& pill = image(body, "PlaceBadge", topLeft({36, -1}, {150, kHeight}), "ui_counter").object();
  result.PlaceBadge = pill;
  result.PlaceMedal =
      image(pill, "PlaceMedal", at({0, 0.5f}, {0.2f * kHeight, 0}, Vec2(1.4f * kHeight)), "hud_place_1");
  result.PlaceText = label(pill, "PlaceText", stretch(1.05f * kHeight, 4, 14, 4), verbatim(""),
                           kNumber.sized(0.62f * kHeight).coloured(kGold));
}

/// A caption with its coins, which stay blank until they are counted.
Label& addSum(Object& table, const char* name, const Words& caption, std::string countName, float height, Color color) {
  // Measured from the right edge, the icon covers 14 to 60 and the count 66 to 196. The caption
  // stops at 200, so a long one doesn't run into the number.
  Object& line = panel(table, std::string(name) + "_line", topBand(0, height), "ui_panel_inset");
  label(line, name, stretch(20, 8, 200, 8), caption, kHeading.sized(0.34f * height).coloured(color).left());
  image(line, "icon", right({14, 0}, {46, 46}), "icon_coin");
  return label(line, std::move(countName), right({66, 0}, {130, height - 16}), {},
               kNumber.sized(0.44f * height).coloured(color).right());
}

void addSpinningCoin(Object& parent, Place place) {
  // The sprites must be named "pickup_coin_0" to "pickup_coin_7". At 12 frames a second one turn
  // takes two thirds of a second.
  constexpr int kFrames = 8;
  auto& spin = image(parent, "coin", place, "pickup_coin_0").object().add<ImageSpriteAnimation>();
  for (int frame = 0; frame < kFrames; ++frame)
    spin.Sprites.push_back("pickup_coin_" + std::to_string(frame));
  spin.FrameRate = 12;
  spin.loop = spin.IgnoreTimeScale = true;
}

void addOffer(Object& buttons, NewResultsController& result) {
  // The box takes the place in the row and the button fills it, so the controller can address the
  // place and the button separately.
  result.VideoAdBack = box(buttons, "VideoAdBack", sized({264, 88}));
  Button& offer = button(*result.VideoAdBack, "ResultVideoAd", stretch(), Tone::Blue, verbatim("+0"), "icon_video");
  offer.key = Key::V;
  offer.action = [&result] { result.VideoAdClicked(); };
  // The coin joins the label's parent, where the button keeps its content, and the label is then
  // moved to start at 114 to leave room for it.
  addSpinningCoin(*offer.label->object().parent(), sized({44, 44}));
  offer.label->object().get<Box>()->place = stretch(114, 0, 0, 0);
  Object& face = offer.object();
  // Two pulses, with peaks at 0.15 and 0.45 seconds, draw the eye to the offer once the flag is
  // set.
  face.add<Animator>().addSwitch(kOnFlag,
                                 Clip().scale(face, {{0, 1}, {0.15f, 1.08f}, {0.3f, 1}, {0.45f, 1.08f}, {0.6f, 1}}));
  result.ResultVideoAd = offer;
  result.ResultVideoTextReward = {offer.label};
}

// The five entries are 272 + 272 + 264 + 280 + 280 = 1368 wide, more than the window's 920, so the
// controller must leave some of them off. The two restart buttons share a size and a key, as do
// the two next buttons, so that one can replace the other unnoticed.
void addButtons(Object& body, NewResultsController& result) {
  Object& buttons = row(body, "buttons", bottomBand(0, 92));
  const Place restart = sized({272, 88});
  result.ResultRestart = button(buttons, "ResultRestart", restart, Tone::Amber, "Restart", "icon_fuel");
  result.ResultRestartADS = button(buttons, "ResultRestartADS", restart, Tone::Blue, "Restart", "icon_video");
  result.ResultRestart->key = result.ResultRestartADS->key = Key::R;
  addOffer(buttons, result);
  const auto next = [&buttons](const char* name) -> Button& {
    Button& onwards = button(buttons, name, sized({280, 88}), Tone::Green, "Next", "icon_next");
    onwards.key = Key::Return;
    return onwards;
  };
  result.ResultResume = next("ResultResume");
  result.ResultResumeChallengs = next("ResultResumeChallengs");
}

} // namespace

NewResultsController& addResultWindow(Object& parent) {
  auto& result = box(parent, "result").add<NewResultsController>();
  result.Localizator = result.object().add<interfacesLocalizator>();
  result.ResultWindow = hidden(box(result.object(), "ResultWindow"));
  const Window frame = raceWindow(*result.ResultWindow, {920, 530}, "Victory");
  result.Anim = frame.animator;
  result.Caption = frame.title;
  frame.title->object().name = "Caption";
  result.Levels = label(frame.body, "Levels", topBand(0, 44), {}, kHeading.sized(32));

  addPlace(frame.body, result);
  addTrophies(frame.body, result);
  addChallenge(frame.body, result);
  // The three lines and two gaps, 76 + 76 + 96 + 2 * 12, add up to 272, the height of the cards on
  // the left.
  Object& table = column(frame.body, "sums", topRight({0, kCardsTop}, {408, kCardsHeight}), kGap);
  result.CollectedCount = addSum(table, "Collected", "Collected", "CollectedCount", 76, kWhite);
  result.KilledCound = addSum(table, "Killed", "Kills", "KilledCound", 76, kWhite);
  result.totalCount = addSum(table, "Total", "Total", "totalCount", 96, kGold);
  addButtons(frame.body, result);
  return result;
}

} // namespace rivet
