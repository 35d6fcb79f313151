#pragma once

#include <string_view>

namespace rivet {

class DataNode;

/// How often the coin and fuel videos may be watched, and what the shops' ones pay. See VideoAllowance.
struct ConfigFormap {
  static constexpr std::string_view ISNSettingsAssetName = "ConfigForMap";
  static constexpr std::string_view kAssetName = ISNSettingsAssetName;

  struct Currency {
    int TimeFuelInSeconds = 0;     ///< The rest after the last video.
    int CollReclamToTimerFuel = 0; ///< Videos before the rest.
    int CollFuelZaREclamu = 0;     ///< Paid for one.
    int TimeCoinInSeconds = 0;
    int CollReclamToTimerCoin = 0;
    int CollCoinZaREclamu = 0;
  };

  Currency currency;

  static ConfigFormap& instance();
  void read(const DataNode& file);
};

} // namespace rivet
