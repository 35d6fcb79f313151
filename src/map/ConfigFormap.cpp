/*
 * Fills the currency numbers from the "currency" section of the settings data. The quoted names
 * are the keys of that data, so renaming a member must leave its string as it is.
 */
#include "map/ConfigFormap.h"

#include "app/config/SettingsAsset.h"

namespace rivet {

ConfigFormap& ConfigFormap::instance() { return settingsAsset<ConfigFormap>(); }

void ConfigFormap::read(const DataNode& file) {
  const SettingsSection field(file, "currency");
  field("TimeFuelInSeconds", currency.TimeFuelInSeconds);
  field("CollReclamToTimerFuel", currency.CollReclamToTimerFuel);
  field("CollFuelZaREclamu", currency.CollFuelZaREclamu);
  field("TimeCoinInSeconds", currency.TimeCoinInSeconds);
  field("CollReclamToTimerCoin", currency.CollReclamToTimerCoin);
  field("CollCoinZaREclamu", currency.CollCoinZaREclamu);
}

} // namespace rivet
