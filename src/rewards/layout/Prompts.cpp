/*
 * Builds two prompts that ask something of the player: one to rate the game and one to follow its
 * pages. Each builder puts a controller on the root and fills its handles. In the rating prompt
 * the buttons are also wired here, through a helper that plays a sound, runs the chosen handler
 * and then closes the prompt. In the follow panel the controller receives buttons, ticks, prize
 * labels and amounts, and the page buttons get no action from this code.
 */
#include "app/Audio.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "map/layout/MapKit.h"
#include "rewards/PrizeShow.h"
#include "rewards/RateUs.h"
#include "rewards/SubscribeController.h"
#include "rewards/layout/RewardKit.h"
#include "rewards/prompts/RateUsDoubleWindow.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

/// Over the daily bonus, which may come up at the same moment.
constexpr int kRatingOrder = 620;
// Five stars of 104 with four gaps of 4 take 536, which just fits the 540 of the row in addStars.
constexpr int kStars = 5;
constexpr int kFollowPrize = 500;

void addStars(Object& parent, RateUsDoubleWindow& prompt) {
  Object& line = row(parent, "stars", bottomRight({20, 24}, {540, 104}), 4);
  // The number only names the object. The stars are pushed in the same order, so star1 lands at
  // index 0 and star5 at index 4.
  for (int number = 1; number <= kStars; ++number) {
    Object& object = box(line, fmt::format("star{}", number), sized({104, 104}));
    auto& star = object.add<RateUsPointers>();
    star.toggle = object.add<Toggle>("hud_big_star", "hud_big_star_empty");
    // The face starts on the empty sprite, which is the second of the two that the toggle was
    // given.
    star.toggle->face = object.add<Image>("hud_big_star_empty");
    prompt.stars.push_back(star);
  }
}

void buildRatingPrompt(Object& root) {
  root.add<Canvas>(kRatingOrder);
  const Window frame = window(root, {980, 560}, verbatim(RateUs::r_title()));
  // Raised while building, so the frame's animator already has its on flag when the prompt first
  // appears.
  frame.animator.setFlag(kOnFlag, true);
  auto& prompt = root.add<RateUsDoubleWindow>();
  const auto answer = [&prompt](Button& control, void (RateUsDoubleWindow::*handler)()) -> Button& {
    // The action outlives this function. It refers to the component on root, not to a local, and
    // it copies the handler, which is a parameter that ends with the call.
    control.action = [&prompt, handler] {
      Audio::PlayAsync("btn_push");
      (prompt.*handler)();
      // Closing comes last, so the handler still runs on an open prompt. Every answer ends here,
      // including the one for later.
      prompt.Close();
    };
    return control;
  };

  Object& card = panel(frame.body, "card", topBand(0, 264), "ui_panel_inset");
  image(card, "picture", left({20, 0}, {320, 220}), "picture_rate");
  label(card, "message", topRight({24, 18}, {532, 112}), verbatim(RateUs::r_message()));
  addStars(card, prompt);

  prompt.btnRate =
      answer(button(frame.body, "btnRate", bottom({0, 88}, {400, 96}), Tone::Green, verbatim(RateUs::r_rate())),
             &RateUsDoubleWindow::RateYes);
  image(box(prompt.btnRate->object(), "Art"), "Trans", stretch(), "ui_button_disabled", kBlack);

  Object& others = row(frame.body, "others", bottomBand(0, 72), 16);
  const Place small = sized({290, 72});
  answer(button(others, "btnNo", small, Tone::Red, verbatim(RateUs::r_no())), &RateUsDoubleWindow::RateNo);
  answer(button(others, "btnEmail", small, Tone::Steel, "WRITE TO US", "icon_mail"), &RateUsDoubleWindow::SendEmail);
  // Escape counts as "later", so leaving by the key runs RateLater and neither rates nor refuses.
  answer(button(others, "btnLater", small, Tone::Blue, verbatim(RateUs::r_later())), &RateUsDoubleWindow::RateLater)
      .key = Key::Escape;
}

// Returns its results through the last three references. The name becomes part of the object
// names, so "YouTube" gives _btnYouTube, _checkYouTube and _textPrizeYouTube.
void addPage(Object& cards, const std::string& name, const Words& title, std::string sprite, Handle<Button>& visit,
             Handle<Object>& check, Handle<Label>& prize) {
  Object& card = panel(cards, name, sized({280, 356}), "ui_card");
  label(card, "title", topBand(18, 40).inset(18, 0), title, kHeading.sized(26));
  image(card, "glow", top({0, 24}, {210, 210}), "ui_glow", kBlue.withAlpha(0.35f));
  image(card, "picture", top({0, 68}, {124, 124}), std::move(sprite));
  prize = amount(card, "_textPrize" + name, topBand(200, 48).inset(20, 0), "icon_coin", kNumber.coloured(kGold));
  visit = button(card, "_btn" + name, bottom({0, 20}, {236, 80}), Tone::Green, "FOLLOW");
  // Takes the spot of the button: both are centred 60 above the bottom edge, 20 + 40 for the
  // button and 22 + 38 for the tick.
  check = image(card, "_check" + name, bottom({0, 22}, {76, 76}), "db_checkpoint_green").object();
}

void buildFollowPanel(Object& root) {
  auto& follow = root.add<SubscribeController>();
  // The window is built in a child box, so the controller sits outside the object it keeps as
  // _gameObj and stays on when that is switched off.
  const Window frame = mapWindow(box(root, "_gameObj"), {960, 500});
  follow._gameObj = frame.root;
  follow._anim = frame.animator;
  follow._btnClose = closeButton(frame.panel, "_btnClose");
  follow._btnClose->key = Key::Escape;
  // One amount for all three pages. The prize labels are not written here.
  follow.PrizeYouTube = follow.PrizeFaceBook = follow.PrizeInstagram = kFollowPrize;

  label(frame.body, "hint", topBand(0, 56).inset(40, 0), "FollowHint");
  Object& cards = row(frame.body, "pages", bottomBand(0, 356), 20);
  addPage(cards, "YouTube", "OUR VIDEOS", "reward_follow_video", follow._btnYouTube, follow._checkYouTube,
          follow._textPrizeYouTube);
  addPage(cards, "FaceBook", "OUR NEWS", "reward_follow_friends", follow._btnFaceBook, follow._checkFaceBook,
          follow._textPrizeFaceBook);
  addPage(cards, "Instagram", "OUR PHOTOS", "reward_follow_photo", follow._btnInstagram, follow._checkInstagram,
          follow._textPrizeInstagram);
  follow.prize = addPrizeShow(frame.panel, "prize");
}

const Registration registration([] {
  // The names come from the controller classes, so code that opens a prompt can use the same
  // constants.
  registerTemplate(RateUsDoubleWindow::kTemplate, buildRatingPrompt);
  registerTemplate(SubscribeController::kTemplate, buildFollowPanel);
});

} // namespace
} // namespace rivet
