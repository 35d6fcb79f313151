/*
 * Loads the advertising identifiers from the settings asset, pairing each name in the file with
 * the field of the same name.
 */
#include "services/adverts/AdsSettings.h"

#include "app/config/SettingsAsset.h"

namespace rivet {

AdsSettings& AdsSettings::Instance() { return settingsAsset<AdsSettings>(); }

void AdsSettings::read(const DataNode& file) {
  const SettingsSection take(file);
  // The string is the name used in the file and the second argument is the field it fills, so a
  // field can be renamed here without touching the file.
  take("ChartboostAndroidAppID", ChartboostAndroidAppID);
  take("ChartboostIOSAppID", ChartboostIOSAppID);
  take("ChartboostAndroidAppSignature", ChartboostAndroidAppSignature);
  take("ChartboostIOSAppSignature", ChartboostIOSAppSignature);
  take("AdMob_BANNERS_AD_ID_ANDROID", AdMob_BANNERS_AD_ID_ANDROID);
  take("AdMob_INTERSTISIALS_AD_ID_ANDROID", AdMob_INTERSTISIALS_AD_ID_ANDROID);
  take("AdMob_BANNERS_AD_ID_IOS", AdMob_BANNERS_AD_ID_IOS);
  take("AdMob_INTERSTISIALS_AD_ID_IOS", AdMob_INTERSTISIALS_AD_ID_IOS);
  take("AdMob_PUBLISHER_ID_IOS", AdMob_PUBLISHER_ID_IOS);
  take("AdMobTestDevicesIDs", AdMobTestDevicesIDs);
  take("VungleIdAndroid", VungleIdAndroid);
  take("VungleIdIOS", VungleIdIOS);
}

} // namespace rivet
