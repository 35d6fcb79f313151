/*
 * Keeps the identifiers as plain public strings that are reached through Instance() and filled by
 * read(). Each has a default from construction, so it can be used before a file has been read.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

// A declaration is enough here, because read() takes the node by reference.
class DataNode;

/// The game's identifiers with the older advertising networks. It has no account with them, so all are zeros.
struct AdsSettings {
  static constexpr std::string_view kAssetName = "AdsSettings";

  std::string ChartboostAndroidAppID = std::string(24, '0');
  std::string ChartboostIOSAppID = std::string(24, '0');
  std::string ChartboostAndroidAppSignature = std::string(40, '0');
  std::string ChartboostIOSAppSignature = std::string(40, '0');
  std::string AdMob_BANNERS_AD_ID_ANDROID = kNoAdUnit;
  std::string AdMob_INTERSTISIALS_AD_ID_ANDROID = kNoAdUnit;
  std::string AdMob_BANNERS_AD_ID_IOS = kNoAdUnit;
  std::string AdMob_INTERSTISIALS_AD_ID_IOS = kNoAdUnit;
  std::string AdMob_PUBLISHER_ID_IOS = std::string(15, '0');
  // Starts empty, unlike the identifiers around it.
  std::vector<std::string> AdMobTestDevicesIDs;
  std::string VungleIdAndroid = std::string(24, '0');
  std::string VungleIdIOS = std::string(24, '0');

  static AdsSettings& Instance();
  void read(const DataNode& file);

private:
  // The initialisers above may use this although it is declared below them, since they are
  // compiled as if the class were complete.
  static constexpr const char* kNoAdUnit = "unit-0000000000000000/0000000000";
};

} // namespace rivet
