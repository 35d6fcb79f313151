/*
 * Builds the window for choosing a location, with one card for each land of the map plan. A card
 * holds an open and a closed version of its postcard, and the LocationView returned for it has the
 * handles with which the controller switches and fills them. `buildLocationCards` can also fill
 * another parent, while the registered template wraps it in a window.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/levels/MapPlan.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

constexpr Vec2 kCardSize{364, 262};
constexpr Color kShaded = Color::hex(0x565c78);

// Starts hidden and grows from 0.6 to full size. The tournament has a hint of its own.
Object& addLockNotice(Object& card, int location) {
  Object& notice = image(card, "_objClose", centre({0, 16}, {320, 120}), "ui_bubble").object();
  label(notice, "text", stretch(18), location == kTournamentLocation ? "TournamentLockedHint" : "LocationLockedHint",
        kDarkText.sized(24));
  animate(notice, Clip().scale(notice, {{0, 0.6f}, {0.2f, 1, Ease::OutBack}}));
  notice.setActive(false);
  return notice;
}

NewLocationController::LocationView addCard(Object& parent, int location) {
  NewLocationController::LocationView view;
  view._btn = imageButton(parent, fmt::format("location_{}", location), sized(kCardSize), "ui_card");
  Object& card = view._btn->object();
  const Place postcard = top({0, 9}, {346, 195});
  const std::string picture = fmt::format("location_{}", location);
  // The same picture twice, lit and shaded. Whatever hangs from one of them, such as the progress
  // bar or the lock, is shown and hidden with it.
  Object& lit = image(card, "open", postcard, picture).object();
  Object& shaded = image(card, "closed", postcard, picture, kShaded).object();
  image(shaded, "lock", centre({0, -14}, {84, 84}), "icon_lock");
  view._txtLocationName = label(card, "_txtLocationName", topBand(18, 44).inset(24, 0), {}, kHeading.sized(34));

  view.progressBar = progressBar(lit, "progress", bottomBand(12, 30).inset(18, 0));
  // Added to the bar's parent, so that the text is not a child of the bar itself.
  view._txtProgressText =
      label(*view.progressBar->object().parent(), "_txtProgressText", stretch(), {}, kBody.sized(22));
  // A child of the card and not of either picture, so the trophies do not depend on which one is
  // shown.
  Object& trophies = box(card, "trophies", bottomBand(12, 42));
  view._txtCupText = amount(trophies, "_txtCupText", centre({-84, 0}, {156, 42}), "icon_cup", kNumber.sized(28));
  view._txtStarstext = amount(trophies, "_txtStarstext", centre({84, 0}, {156, 42}), "icon_star", kNumber.sized(28));
  view._objsOpen = {lit};
  view._objsClose = {shaded};
  // The notice has a field of its own, apart from the `_objsClose` list with the shaded picture.
  view._objClose = addLockNotice(card, location);
  return view;
}

void buildLocationPane(Object& root) {
  const Window frame = mapWindow(root, {1200, 610});
  auto& pane = root.add<NewLocationController>();
  pane.Global = frame.animator;
  pane.LocationsView = buildLocationCards(frame.body);
}

const Registration registration([] { registerTemplate("pane_selectLocation", buildLocationPane); });

} // namespace

std::vector<NewLocationController::LocationView> buildLocationCards(Object& parent) {
  // Three columns of 364 and two gaps of 16 take 1124 units, which fits the window's width of
  // 1200.
  Object& cards = grid(parent, "cards", stretch(), 3, {16, 14});
  std::vector<NewLocationController::LocationView> views(kLocationCount);
  const MapPlan plan = MapPlan::load();
  for (const MapPlan::Land& land : plan.lands)
    views[std::size_t(land.location - 1)] = addCard(cards, land.location);
  return views;
}

} // namespace rivet
