/*
 * Lists, for each record, the members that belong in a save and their element names. Each fields()
 * hands its pairs to an XmlFields, and records hold other records, so Levels reaches through
 * PackInfo down to LevelInfo. The memberNames overloads supply the texts of two enums. A member
 * added to a record must be listed here too, although operator== compares it without that.
 */
#include "app/progress/Records.h"

#include "engine/storage/XML.h"

// The order of each list is the order of the elements in a save.
namespace rivet::records {

// Indexed by the enumerator's value: Coin is 0, Fuel 1 and Spin 2. The argument only picks the
// overload, and the array is static so that the span stays valid after the call.
std::span<const std::string_view> memberNames(ForChalenges::RewardType) {
  static constexpr std::string_view kNames[] = {"Coin", "Fuel", "Spin"};
  return kNames;
}

// Follows the enum's order, so Cubki, with value 2, finds the third text. A new enumerator needs
// its text at the same position.
std::span<const std::string_view> memberNames(ForChalenges::MissionType) {
  static constexpr std::string_view kNames[] = {"Coins", "Flips", "Cubki", "Kills"};
  return kNames;
}

void Statistics::fields(XmlFields& field) {
  field("killsByRocket", killsByRocket);
  field("flipsDone", flipsDone);
  field("tournamentWon", tournamentWon);
  field("coinsEarned", coinsEarned);
  field("killsByRam", killsByRam);
  field("totalKills", totalKills);
}

void Game::fields(XmlFields& field) {
  field("foundProgress", foundProgress);
  field("LoginToGP", LoginToGP);
  field("EsterEndTime", EsterEndTime);
  field("losePodryad", losePodryad);
  field("loseBoss", loseBoss);
  field("freespins", freespins);
  field("useBoosterVideo", useBoosterVideo);
  field("ShowIterstitial", ShowIterstitial);
  field("RealActiveCar", RealActiveCar);
  field("activeCar", activeCar);
  field("forLimited", forLimited);
  field("activeTurnireCar", activeTurnireCar);
  field("currency", currency);
  field("buy3gold", buy3gold);
  field("energy", energy);
  field("activeLevelSelected", activeLevelSelected);
  field("isInfinite", isInfinite);
  field("lastAddedDate", lastAddedDate);
  field("TurnireShowed", TurnireShowed);
  field("BonusCarAdded", BonusCarAdded);
  field("gameCenterCheckedCloudSave", gameCenterCheckedCloudSave);
  // Holds one entry for each truck. Game::CheckUpdate corrects a list of another length.
  field("boughtCars", boughtCars);
  field("statistics", statistics);
}

void CarUpgrades::fields(XmlFields& field) {
  field("armorActLev", armorActLev);
  field("engineActLev", engineActLev);
  field("nitroActLev", nitroActLev);
  field("activeWheel", activeWheel);
  field("boughtWheels", boughtWheels);
  field("activeAbsorber", activeAbsorber);
  field("boughtAbsorbers", boughtAbsorbers);
  field("activeWeapon", activeWeapon);
  field("boughtWeapons", boughtWeapons);
  field("activeColor", activeColor);
  field("boughtColors", boughtColors);
  field("activeDecal", activeDecal);
  field("boughtDecals", boughtDecals);
  field("activeRam", activeRam);
  // A 0 from an early save stays in this list until CarUpgrades::CheckUpdate turns it into 1.
  field("ramSkiner", ramSkiner);
}

void LevelInfo::fields(XmlFields& field) {
  field("isOpen", isOpen);
  field("isComplete", isComplete);
  field("isMissionWin", isMissionWin);
  field("isFirstPlace", isFirstPlace);
  field("isMissionAnimated", isMissionAnimated);
  field("isFirstPlaceAnimated", isFirstPlaceAnimated);
  field("backgroundAnimed", backgroundAnimed);
}

void PackInfo::fields(XmlFields& field) {
  field("isOpen", isOpen);
  field("packAnimed", packAnimed);
  // The position in the list is the level's number, so a slot that is still empty must keep its
  // place.
  field("_level", _level);
}

void Retention::fields(XmlFields& field) { field("day", day); }

void Levels::fields(XmlFields& field) {
  field("retention", retention);
  field("isTurnire", isTurnire);
  field("active_pack", active_pack);
  field("active_level", active_level);
  field("total_starts", total_starts);
  field("animatedCups", animatedCups);
  // Indexed by location number, with slot 0 as the spare that lets location 1 sit at index 1.
  // Empty slots count here as well.
  field("_pack", _pack);
}

void Review::fields(XmlFields& field) {
  field("isWatchingFacebook", isWatchingFacebook);
  field("isWatchingTwitter", isWatchingTwitter);
  field("isShareReplay", isShareReplay);
  field("atLeastOnePurchase", atLeastOnePurchase);
  field("isTutorialAllreadyShowed", isTutorialAllreadyShowed);
  field("purchasedUnlockAllLevels", purchasedUnlockAllLevels);
}

void ForChalenges::fields(XmlFields& field) {
  field("RT", RT);
  // Names the kind of mission, but all four counters below are listed whatever it is.
  field("MT", MT);
  field("killEnemy", killEnemy);
  field("makeFlip", makeFlip);
  field("collectedCoins", collectedCoins);
  field("collectedCup", collectedCup);
  field("Completed", Completed);
  field("revard", revard);
  field("kilkist", kilkist);
}

// Holds more than the player's options. Flags of one run or visit, such as OpenWindow, showGDPRads
// and FixMoreScene, are listed too, so a loaded save can bring in their earlier values.
void Settings::fields(XmlFields& field) {
  field("showAge", showAge);
  field("yourAge", yourAge);
  field("OpenWindow", OpenWindow);
  field("OpenGarageWhithBriefing", OpenGarageWhithBriefing);
  field("OpenShopWhithGarage", OpenShopWhithGarage);
  field("OpenShopPremium", OpenShopPremium);
  field("SubsYouTube", SubsYouTube);
  field("SubsInstagram", SubsInstagram);
  field("SubsFaceBook", SubsFaceBook);
  field("showGDPRads", showGDPRads);
  field("BuyStartPack", BuyStartPack);
  field("BuyMegaPack", BuyMegaPack);
  field("GDPRads", GDPRads);
  field("Version", Version);
  field("isMusic", isMusic);
  field("isSound", isSound);
  field("isLeftHanded", isLeftHanded);
  field("isExtraControlls", isExtraControlls);
  field("isGhost", isGhost);
  field("isTilt", isTilt);
  // An empty timer means never. The five timers go through unlessEmpty, while other texts, such as
  // Version, use the plain call.
  field.unlessEmpty("timerForRuby", timerForRuby);
  field.unlessEmpty("timerForFuel", timerForFuel);
  field("CollReclamForRuby", CollReclamForRuby);
  field("CollReclamForFuel", CollReclamForFuel);
  field("ShowCoinSpecial", ShowCoinSpecial);
  field("BuyedCoinSpecial", BuyedCoinSpecial);
  field("CheakDecalForCar", CheakDecalForCar);
  field("FixMoreScene", FixMoreScene);
  field("InterShowAllTime", InterShowAllTime);
  field("chalengesStart", chalengesStart);
  field("StartDailt", StartDailt);
  field("StartWeek", StartWeek);
  field("StartMonth", StartMonth);
  // The index into dailyChal of the mission being run. It counts only while StartDailt is set.
  field("forDailyStart", forDailyStart);
  field("dailyChal", dailyChal);
  field("weekChal", weekChal);
  field("monthChal", monthChal);
  field.unlessEmpty("TimerDaily", TimerDaily);
  field.unlessEmpty("TimerWeek", TimerWeek);
  field.unlessEmpty("TimerMonth", TimerMonth);
  field("CrystalCountHave", CrystalCountHave);
  // If several of these four are set, runningChallengeType takes the first in the order coin,
  // cups, flips, kills, which is not the order here.
  field("StartMissionsCoin", StartMissionsCoin);
  field("StartMissionsKils", StartMissionsKils);
  field("StartMissionsFlips", StartMissionsFlips);
  field("StartMissionsCups", StartMissionsCups);
  field("resetMissions", resetMissions);
}

void Notification::fields(XmlFields& field) {
  field("name", name);
  field("id", id);
}

// A new record starts with one blank Notification, so the length of the list is not the number of
// reminders.
void Notifications::fields(XmlFields& field) { field("notifications", notifications); }

void Purchases::fields(XmlFields& field) { field("purchases", purchases); }

void Facebook::fields(XmlFields& field) {
  // The element names carry the prefix p_, unlike the older preference keys, such as "fb_id", that
  // the accessors look for.
  field.unlessEmpty("p_fb_id", p_fb_id);
  field("p_fb_freeSpin", p_fb_freeSpin);
  field("p_fb_newWindow", p_fb_newWindow);
}

// Uses the members and not the accessors, so a value still under its older key is not moved in
// here.
void Tutorial::fields(XmlFields& field) {
  field("p_tutorRace", p_tutorRace);
  field("p_tutorShop", p_tutorShop);
}

} // namespace rivet::records
