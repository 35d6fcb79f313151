/*
 * Builds the title menu and the screen for choosing a location, and registers both under their
 * scene names. Each builder makes a canvas, puts a view component on it, stores the widgets in
 * that view and then hands the view to a logic component. The logic comes last, when the fields
 * set here are complete.
 */
#include "app/GameManager.h"
#include "app/SceneNames.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/menus/LocationsSelect.h"
#include "map/menus/Menu.h"

namespace rivet {
namespace {

using namespace ui;

void buildMenu(Object& scene) {
  Object& root = canvas(scene, "Menu");
  Image& painting = image(root, "backdrop", stretch(), "title_backdrop");
  painting.mode = Image::Mode::Cover;
  painting.blend = Blend::Opaque;
  image(root, "logo", top({0, 18}, {640, 233}), "title_logo");
  auto& view = root.add<MenuView>();
  view.btnPlay = button(root, "btnPlay", bottom({0, 36}, {340, 96}), Tone::Green, "PLAY", "icon_play");
  view.btnPlay->key = Key::Return;
  // Grows to 1.05 in the first 0.7 s and is back at 1 after 1.4 s.
  pulse(view.btnPlay->object(), 1.05f, 1.4f);
  box(root, kMapOverlayObject);
  root.add<MenuModel>().view = view;
}

void buildLocationsSelect(Object& scene) {
  Object& root = canvas(scene, "LocationsSelect");
  backdrop(root);
  auto& view = root.add<LocationsSelectView>();
  // The 80 at the top keeps the cards clear of the bar that is added below.
  view.cards = buildLocationCards(box(root, "locations", stretch(0, kTopBarHeight, 0, 0)));
  for (const auto& card : view.cards) {
    Object& object = card._btn->object();
    // One clip is pushed for each card, so completions[i] belongs to cards[i] and the two lists
    // must keep the same order. The clip holds still for 0.3 s, swells to 1.15 at 0.6 s and
    // settles at 1 by 1.3 s, rocking 4 degrees each way until 0.9 s.
    view.completions.push_back(object.add<ClipPlayer>().addClip(
        "complete", Clip()
                        .scale(object, {{0.3f, 1}, {0.6f, 1.15f, Ease::OutBack}, {1.3f, 1, Ease::OutBounce}})
                        .angle(object, {{0.3f, 0}, {0.5f, 4}, {0.7f, -4}, {0.9f, 0}})));
  }
  Object& bar = panel(root, "topBar", topBand(0, kTopBarHeight), "ui_topbar");
  // The back button ends at 14 + 92 = 106, so a caption from 124 leaves a gap of 18.
  label(bar, "caption", stretch(124, 8, 124, 14), "LOCATIONS", kTitle.sized(40).left());
  Button& back = iconButton(bar, "btnBack", topLeft({14, 5}, {92, 66}), Tone::Red, "icon_back");
  back.key = Key::Escape;
  back.action = [] { GameManager::instance().LoadLevel(kMapScene, false); };
  root.add<LocationsSelectLogic>().view = view;
}

const Registration registration([] {
  registerScene("Menu", buildMenu);
  registerScene("LocationsSelect", buildLocationsSelect);
});

} // namespace
} // namespace rivet
