#pragma once

#include "engine/ui/Kit.h"
#include "vehicle/Upgrades.h"

// The pieces that the garage's screens have in common.

namespace rivet {

class DiscountBadge;

/// Looks like a button, but is only the face of whatever takes the press. Returns its label; the plate is `name`.
struct Plate {
  Object& root;
  ui::Label& label;
};
Plate plate(Object& parent, std::string name, ui::Place place, std::string sprite, const ui::Words& words,
            std::string icon = {});

/// A painted room that covers the screen at any shape. Its middle lies `lift` above the screen's.
void room(Object& parent, std::string sprite, float lift = 0);

/// The workshop's lift lies this far above the middle of the screen.
inline constexpr float kLiftHeight = -140;
void workshopRoom(Object& parent);
/// The name of the truck on the lift.
ui::Place truckNamePlace();

struct UpgradeCard {
  Object& root;
  std::vector<Handle<Object>> pips;
  ui::Label& level;
  ui::Button& buy;
  /// Lies over the button.
  Plate tooDear;
  Object& maximum;
};
/// Each line has its place in the columns beside the lift.
UpgradeCard upgradeCard(Object& parent, std::string name, UpgradeLine line);

/// The pip or the picture bounces whenever it appears.
void bounceIn(Object& object);
/// A bobbing arrow that says an upgrade is affordable.
Object& upgradeMark(Object& parent, std::string name, ui::Place place);
Object& newMark(Object& parent, std::string name, ui::Place place);
DiscountBadge& discountBadge(Object& parent, std::string name, ui::Place place);

struct TruckStatistics {
  ui::Label &engine, &rockets, &turbo, &health;
};
/// Fills a row or a column with the four figures of a truck's card. Under the rocket figure, which is the harm of a
/// volley and not a count, a caption `captionHeight` high says so, as the garage's does; in a row every figure keeps
/// that room, so that the numbers stay in line.
TruckStatistics truckStatistics(Object& list, Vec2 itemSize, float captionHeight);

/// Adds the currency's code after the price on a button, and returns its label.
ui::Label& currencyCode(ui::Button& button, std::string name);

/// An empty jerrycan; the result fills it from the bottom.
ui::Image& jerrycan(Object& parent, ui::Place place);

} // namespace rivet
