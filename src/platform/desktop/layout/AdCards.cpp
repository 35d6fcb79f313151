/*
 * Builds the game's own promotions: an interstitial window, which runs as a SystemScreen, and a
 * banner, which is a plain canvas and leaves time and input alone. Without a headline the
 * interstitial names one of the trucks; with one it shows that text instead, though the truck's
 * picture stays.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "platform/desktop/layout/ScreenKit.h"

namespace rivet::platform {
namespace {

using namespace ui;

struct Feature {
  const char* name;
  const char* portrait;
  const char* place;
};

constexpr Feature kFeatures[] = {{"DRAGON", "portrait_truck_3", "location_2"},
                                 {"PREDATOR", "portrait_truck_1", "location_1"},
                                 {"ALIEN", "portrait_truck_2", "location_5"},
                                 {"RHINO", "portrait_truck_5", "location_3"}};

/// The trucks take turns.
struct Rotation {
  // The count runs on and the remainder picks the entry: with four trucks, counts 0 to 3 show each
  // once and 4 starts again at the first.
  const Feature& next() { return kFeatures[shown++ % std::size(kFeatures)]; }
  std::size_t shown = 0;
};

} // namespace

bool showInterstitialAd(const std::string& headline, SystemScreen::OnClosed onClosed) {
  // The truck is picked before the screen is opened, so a turn is used up even when open refuses
  // because another screen is showing.
  const auto build = [headline, feature = service<Rotation>().next()](SystemScreen& screen) {
    const Window frame = systemWindow(screen, {1080, 500}, "advert_tag");
    Object& postcard = image(frame.body, "postcard", left({0, 0}, {640, 360}), feature.place).object();
    Object& truck = image(postcard, "truck", bottom({0, 26}, {380, 285}), feature.portrait).object();
    animate(truck, Clip().scale(truck, {{0.1f, 0.2f}, {0.5f, 1, Ease::OutBack}}));

    Object& words = box(frame.body, "words", stretch(660, 20, 0, 20));
    label(words, "kicker", topBand(0, 56), headline.empty() ? "advert_garage" : "advert_studio", kNote.sized(24));
    label(words, "name", topBand(56, 80), headline.empty() ? feature.name : verbatim(headline), kBanner.sized(60));
    label(words, "pitch", stretch(0, 140, 0, 104), "advert_pitch");
    closesScreen(button(words, "btnContinue", bottomBand(0, 88), Tone::Green, "advert_continue"), screen);
  };
  return SystemScreen::open("interstitial_ad", build, std::move(onClosed));
}

Object& addBannerAd(BannerPosition position) {
  // One below the system windows, so that an open one lies over the banner. Nothing here removes
  // the banner, so the caller gets its root to do that.
  Object& root = canvas(scenes().lasting(), "banner_ad", kSystemOrder - 1);
  const auto edge = position == BannerPosition::Top ? top : bottom;
  Object& card = panel(root, "card", edge({0, 0}, {720, 88}), "ui_card");
  image(card, "logo", left({16, 0}, {190, 70}), "title_logo");
  label(card, "pitch", stretch(220, 10, 20, 10), "advert_pitch", kBody.sized(24));
  return root;
}

} // namespace rivet::platform
