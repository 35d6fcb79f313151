/*
 * Builds the fortune wheel window and wires its objects to two components on the root, Fortune for
 * the wheel and FortuneView for the buttons and texts. The prize table drives the wheel: its
 * entries become sectors in table order, and the sector and weight lists grow in step, so one
 * index fits the table and both lists. The sectors hang under the disc and turn with it, while the
 * rim, lamps, hub and pointer hang beside it. Both components are added first, because the later
 * steps fill in their handles.
 */
#include "app/ProgressManager.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Rays.h"
#include "map/layout/MapKit.h"
#include "rewards/Fortune.h"
#include "rewards/FortuneView.h"
#include "rewards/PrizeShow.h"
#include "rewards/layout/RewardKit.h"
#include "rewards/wheel/FortuneSector.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;
using enum FortuneSector::SectorType;

struct Prize {
  FortuneSector::SectorType type;
  int amount;
  // The weights in the table add up to 100, so each can be read as a percentage, such as 1 for the
  // 2500 coins.
  std::uint8_t weight;
};

/// Clockwise from the top. Fortune knows the fuel and the smallest prizes by their places. Even without the fuel, a
/// spin pays less on average than it costs.
constexpr Prize kPrizes[] = {
    {Fuel, 5, 10}, {Coins, 500, 12}, {Fuel, 15, 8},    {Fuel, 10, 11},   {Discount, FortuneSector::kDiscount, 4},
    {Fuel, 25, 4}, {Coins, 1000, 6}, {Coins, 100, 22}, {Coins, 250, 22}, {Coins, 2500, 1},
};
constexpr float kSectorAngle = 360.0f / std::size(kPrizes);
constexpr int kLamps = 20;
constexpr float kLampRadius = 261;
constexpr Vec2 kDisc{520, 520};

/// The pointer is knocked aside by each peg that passes under it.
class Flapper final : public Component {
public:
  explicit Flapper(Fortune& wheel) : wheel_(wheel) {}

private:
  void onLateUpdate() override {
    constexpr float kPegReach = 9;
    constexpr float kKnock = -26;
    constexpr float kReturnStep = 7;
    // A sector's middle is under the pointer at multiples of 36 degrees and its edge 18 degrees
    // later, hence the added half sector. At angle 0 this gives 18, clear of a peg; at 20 it gives
    // 38 mod 36 = 2, which is within the reach.
    const float sincePeg = std::fmod(wheel_->CurrentAngle() + kSectorAngle / 2, kSectorAngle);
    const float pushed = sincePeg < kPegReach ? kKnock : 0;
    // The lower angle wins. Near a peg that holds the pointer at -26; past it the pointer returns
    // by 7 each frame, through -19, -12 and -5 to 0, unless the next peg comes first.
    object().setLocalAngle(std::min(pushed, moveTowards(object().localAngle(), 0, kReturnStep)));
  }

  Handle<Fortune> wheel_;
};

// The amount sits near the rim with the picture further in, both along the sector's own axis. The
// face is returned so that the caller can hide it.
Object& addFace(Object& sector, std::string name, std::string sprite, std::string text) {
  Object& face = box(sector, std::move(name));
  label(face, "amount", centre({0, 208}, {104, 40}), verbatim(std::move(text)), kNumber);
  image(face, "picture", centre({0, 150}, {88, 76}), std::move(sprite));
  return face;
}

Object& addHighlight(Object& sector) {
  Object& highlight = image(sector, "highlight", sized(kDisc), "fortune_highlight").object();
  Clip blink;
  animate(highlight, addFade(blink, highlight, {{0, 1}, {0.3f, 0.35f}, {0.6f, 1}}).looping());
  highlight.setActive(false);
  return highlight;
}

void addSector(Fortune& fortune, const Prize& prize) {
  // Taken before the sector is pushed, so it equals the sector's place in the prize table.
  const std::size_t index = fortune.sectors.size();
  Object& object = box(*fortune.wheelTransform, fmt::format("sector{}", index));
  // Negative angles go clockwise: sector 1 stands at -36 degrees and sector 9 at -324.
  object.setLocalAngle(-kSectorAngle * float(index));
  auto& sector = object.add<FortuneSector>();
  sector.fortune = fortune;
  sector.sectorType = prize.type;
  sector.amount = prize.amount;
  sector.imageToActivate = {addHighlight(object)};
  // The discount alone has two faces. The second, with a heap of kCoinsForDiscount coins, starts
  // hidden.
  if (prize.type == Discount) {
    constexpr int kCoins = Fortune::kCoinsForDiscount;
    addFace(object, "1", "portrait_truck_3", fmt::format("-{}%", prize.amount));
    addFace(object, "2", coinHeapSprite(kCoins), std::to_string(kCoins)).setActive(false);
  } else {
    const auto heap = prize.type == Fuel ? fuelHeapSprite : coinHeapSprite;
    addFace(object, "1", heap(prize.amount), std::to_string(prize.amount));
  }
  fortune.sectors.push_back(sector);
  fortune.weight.push_back(prize.weight);
}

/// Odd and even lamps take turns.
void addLamps(Object& wheel) {
  // One clip fades both groups, so they cannot drift apart: the even lamps go 0, 1, 0 while the
  // odd ones go 1, 0, 1. Each group ends as it began, so the loop does not jump.
  Clip chase;
  for (int odd = 0; odd < 2; ++odd) {
    Object& lamps = box(wheel, "lamps");
    for (int i = odd; i < kLamps; i += 2)
      image(lamps, "lamp", centre(direction(90 + 360.0f * float(i) / kLamps) * kLampRadius, {56, 56}), "fortune_lamp");
    addFade(chase, lamps, {{0, float(odd)}, {0.5f, float(1 - odd)}, {1, float(odd)}});
  }
  animate(wheel, chase.looping());
}

void addWheel(Object& wheel, Fortune& fortune) {
  addRays(wheel, sized({860, 860}), kAmber.withAlpha(0.4f));
  image(wheel, "stand", centre({0, -250}, {360, 150}), "fortune_stand");
  // This must come before the loop, as addSector hangs each sector under this transform.
  fortune.wheelTransform = image(wheel, "wheelTransform", sized(kDisc), "fortune_disc").object();
  for (const Prize& prize : kPrizes)
    addSector(fortune, prize);
  image(wheel, "rim", sized({580, 580}), "fortune_rim").blocksInput = true;
  addLamps(wheel);
  image(wheel, "hub", sized({120, 120}), "fortune_hub");
  // A knock turns the pointer about this pivot, not about its middle.
  const Place pin = centre({0, 264}, {60, 86}).pivoted({0.5f, 0.69f});
  image(wheel, "pointer", pin, "fortune_pointer").object().add<Flapper>(fortune);

  fortune.ZeroSectorAngle = kSectorAngle / 2;
  // Together these make the stop begin at about the speed of the free turning.
  fortune.startSpeed = 900;
  fortune.FixedSpinTime = 3.7f;
}

// References into the window's objects, so copies of an offer still mean the same button and
// blocker.
struct Offer {
  Button& button;
  Object& blocker;
};

Offer addOffer(Object& list, const std::string& name, const Words& title, Tone tone, const Words& words,
               std::string icon) {
  Object& card = panel(list, name + "_card", sized({368, 148}), "ui_panel_inset");
  label(card, "title", topBand(10, 34).inset(16, 0), title, kHeading.sized(24).coloured(kGold));
  const Place place = bottom({0, 12}, {336, 88});
  Button& control = button(card, name, place, tone, words, std::move(icon));
  // The blocker takes the button's own place, so that it covers it exactly.
  return {control, panel(card, name + "Stop", place, "ui_button_disabled")};
}

// The timer shares the parent of the button's caption, and starts hidden and empty.
Label& addTimer(Button& control, std::string name) {
  Label& timer = label(*control.label->object().parent(), std::move(name), sized({170, 48}), verbatim(""), kNumber);
  timer.object().setActive(false);
  return timer;
}

void addOffers(Object& frame, FortuneView& view) {
  Object& list = column(frame, "offers", stretch(), 12);
  const Offer free = addOffer(list, "btnFree", "FREE SPIN", Tone::Green, "SPIN", "icon_wheel");
  view.btnFree = free.button;
  view.btnFree->key = Key::Return;
  view.btnFreeStop = free.blocker;
  view.txtFreeText = free.button.label;
  view.txtFreeTimer = addTimer(free.button, "txtFreeTimer");
  view.Freespins = badge(free.button.object(), "Freespins");

  const Offer video = addOffer(list, "btnVideo", "SPIN FOR A VIDEO", Tone::Blue, "SPIN", "icon_video");
  view.btnVideo = video.button;
  view.btnVideoStop = video.blocker;
  view.txtVideoText = video.button.label;
  view.txtVideoTimer = addTimer(video.button, "txtVideoTimer");

  // This offer gets no timer. Its caption starts empty and is reached through txtCoinsText.
  const Offer bought = addOffer(list, "btnBuy", "SPIN FOR COINS", Tone::Amber, verbatim(""), "icon_coin");
  view.btnBuy = bought.button;
  view.btnBuyStop = bought.blocker;
  view.txtCoinsText = bought.button.label;

  for (const Offer& offer : {free, video, bought})
    offer.blocker.get<Image>()->color = kBlack.withAlpha(0.2f);
}

void buildWheelWindow(Object& root) {
  auto& fortune = root.add<Fortune>();
  auto& view = root.add<FortuneView>();
  fortune.fortuneView = view;
  view.fortune = fortune;

  tint(root, "tint", kDim.withAlpha(0.8f));
  Object& stage = box(root, "stage", centre({0, -kTopBarHeight / 2}, {1120, 620}));
  view.windowAnimator = slideIn(root, stage);
  Object& wheel = box(stage, "wheel", left({20, 4}, {580, 580}));
  addWheel(wheel, fortune);
  addOffers(panel(stage, "panel", right({20, 0}, {432, 536})), view);
  view.winAnimator = addPrizeShow(wheel, "winAnimator", {0, -40});
}

// The builder is local to this namespace and is reached by the template's name.
const Registration registration([] { registerTemplate(Fortune::kTemplate, buildWheelWindow); });

} // namespace
} // namespace rivet
