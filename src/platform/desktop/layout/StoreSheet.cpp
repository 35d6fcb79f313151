/*
 * Shows a product's picture, title and price in a window and asks for a yes or no.
 * `showStoreSheet` hands a builder to `SystemScreen::open` and returns its answer. Both buttons
 * close the screen, and only the confirming one closes it as completed.
 */
#include "engine/ui/Rays.h"
#include "platform/desktop/layout/ScreenKit.h"

namespace rivet::platform {

bool showStoreSheet(const StoreListing& listing, SystemScreen::OnClosed onClosed) {
  using namespace ui;
  // Holds its own copy of the listing, so the builder does not depend on the caller's.
  const auto build = [listing](SystemScreen& screen) {
    const Window frame = systemWindow(screen, {780, 540}, "store_title");
    Object& card = panel(frame.body, "card", topBand(0, 264), "ui_panel_inset");
    Object& stand = box(card, "stand", leftBand(6, 340).inset(0, 6));
    stand.add<Mask>();
    addRays(stand, sized({340, 340}), Color::hex(0xffd23c, 0.45f));
    image(stand, "picture", stretch(20), listing.picture);

    Object& words = box(card, "words", stretch(356, 24, 20, 16));
    label(words, "product", topBand(0, 96), listing.title, kHeading.sized(36));
    label(words, "price", topBand(96, 84), verbatim(listing.price), kBanner.sized(68));
    if (listing.oneTime)
      label(words, "oneTime", bottomBand(0, 36), "store_one_time", kNote);

    // Fits between its neighbours with 6 to spare: the card ends at 264 and the buttons are 92
    // high, hence 270 and 98.
    label(frame.body, "noCharge", stretch(0, 270, 0, 98), "store_no_charge", kBody.sized(26).coloured(kBlue));
    Object& buttons = row(frame.body, "buttons", bottomBand(0, 92), 24);
    closesScreen(button(buttons, "btnCancel", sized({280, 88}), Tone::Red, "store_cancel"), screen);
    closesScreen(button(buttons, "btnConfirm", sized({380, 88}), Tone::Green, "store_confirm"), screen, true);
  };
  return SystemScreen::open("store_sheet", build, std::move(onClosed));
}

} // namespace rivet::platform
