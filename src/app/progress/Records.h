#pragma once

#include "app/Tables.h"
#include "engine/core/WallClock.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivet {
class XmlFields;
}

/// What the progress store holds; use them as `ProgressManager::Game` and so on.
/// The fields' names are in players' saves, odd spellings included: never rename one.
namespace rivet::records {

struct Statistics {
  int killsByRocket = 0;
  int flipsDone = 0;
  bool tournamentWon = false;
  int coinsEarned = 0;
  int killsByRam = 0;
  int totalKills = 0;

  void fields(XmlFields& field);
  bool operator==(const Statistics&) const = default;
};

struct Game {
  static constexpr std::string_view kXmlName = "Game";
  static constexpr int newSize = kTruckCount;

  bool foundProgress = true; ///< Listen for the notice of a cloud copy.
  bool LoginToGP = false;    ///< The answer to the last game-service sign-in.
  FineDateTime EsterEndTime{std::chrono::local_days(std::chrono::year(2019) / 1 / 14)};
  int losePodryad = 0; ///< Races lost in a row.
  bool loseBoss = false;
  int freespins = 0;
  bool useBoosterVideo = false;
  bool ShowIterstitial = false;
  int RealActiveCar = 0; ///< The player's own choice, kept while the tournament lends its truck.
  int activeCar = 0;
  int forLimited = 0; ///< Which picture the limited offer shows.
  int activeTurnireCar = 0;
  int currency = 0; ///< Coins.
  bool buy3gold = false;
  int energy = 0; ///< A mirror: change fuel through GameEnergyLogic.
  bool activeLevelSelected = false;
  bool isInfinite = false; ///< Unlimited fuel.
  std::string lastAddedDate;
  bool TurnireShowed = false;
  bool BonusCarAdded = false;
  bool gameCenterCheckedCloudSave = false;
  std::vector<bool> boughtCars{true, false, false, false, false, false};
  Statistics statistics;

  void CheckUpdate();
  void fields(XmlFields& field);
  bool operator==(const Game&) const = default;
};

struct CarUpgrades {
  static constexpr std::string_view kXmlName = "CarUpgrades";

  int armorActLev = 0;
  int engineActLev = 0;
  int nitroActLev = 0;
  int activeWheel = 0;
  int boughtWheels = 0;
  int activeAbsorber = 0;
  int boughtAbsorbers = 0;
  int activeWeapon = 0;
  int boughtWeapons = 0;
  int activeColor = 0;
  std::vector<bool> boughtColors{true, false, false, false, false, false, false, false};
  int activeDecal = -1; ///< -1 for none.
  std::vector<bool> boughtDecals = std::vector<bool>(kDecalCount);
  int activeRam = 0;
  std::vector<int> ramSkiner = std::vector<int>(kRamPieceCount, -1); ///< -1 not bought, above 0 fitted.

  /// Early saves marked a bought ram piece with 0.
  void CheckUpdate();
  void fields(XmlFields& field);
  bool operator==(const CarUpgrades&) const = default;
};

struct LevelInfo {
  static constexpr std::string_view kXmlName = "LevelInfo";

  bool isOpen = false;
  bool isComplete = false; ///< Won at least once, by first place or by the mission.
  bool isMissionWin = false;
  bool isFirstPlace = false;
  bool isMissionAnimated = false;
  bool isFirstPlaceAnimated = false;
  bool backgroundAnimed = false;

  void fields(XmlFields& field);
  bool operator==(const LevelInfo&) const = default;
};

/// One location.
struct PackInfo {
  static constexpr std::string_view kXmlName = "PackInfo";
  static constexpr int newSize = kLevelsPerLocation + 2;

  bool isOpen = false;
  bool packAnimed = false;
  std::vector<std::optional<LevelInfo>> _level = std::vector<std::optional<LevelInfo>>(newSize);

  /// By number, made on first use. Throws for a number outside the table.
  LevelInfo& Level(int level);
  /// The one with the active level's number.
  LevelInfo& Level();

  void CheckUpdate();
  void fields(XmlFields& field);
  bool operator==(const PackInfo&) const = default;
};

/// A day on which the game was started.
struct Retention {
  static constexpr std::string_view kXmlName = "Retention";
  static constexpr std::string_view dateFormat = "yyyy.MM.dd";

  std::string day;

  void SetToday();
  bool isToday() const;
  std::optional<DateTime> getDate() const;

  void fields(XmlFields& field);
  bool operator==(const Retention&) const = default;
};

struct Levels {
  static constexpr std::string_view kXmlName = "Levels";
  static constexpr int newSize = kLocationCount + 1;

  std::vector<Retention> retention;
  bool isTurnire = false; ///< The chosen level is played as a tournament level.
  int active_pack = 1;
  int active_level = 1;
  int total_starts = 0;
  int animatedCups = 0;
  std::vector<std::optional<PackInfo>> _pack = std::vector<std::optional<PackInfo>>(newSize);

  /// By number, made on first use. Location 1 is always open. Throws for a number outside the table.
  PackInfo& Pack(int pack);
  PackInfo& Pack() { return Pack(active_pack); }

  /// Of locations 1 to 4.
  int GetLastAvailablePack();
  /// Of the story levels.
  int GetLastAvailableLevelInPack(int pack);
  void SetActiveLastAvailable(int& pack, int& level);
  /// Notes today, and reports it if it is new.
  void SendRetention();

  void CheckUpdate();
  void fields(XmlFields& field);
  bool operator==(const Levels&) const = default;
};

struct Review {
  static constexpr std::string_view kXmlName = "Review";

  bool isWatchingFacebook = false;
  bool isWatchingTwitter = false;
  bool isShareReplay = false;
  bool atLeastOnePurchase = false;
  bool isTutorialAllreadyShowed = false;
  bool purchasedUnlockAllLevels = false;

  void fields(XmlFields& field);
  bool operator==(const Review&) const = default;
};

/// One daily, weekly or monthly mission.
struct ForChalenges {
  static constexpr std::string_view kXmlName = "ForChalenges";
  enum class RewardType { Coin, Fuel, Spin };
  /// `Cubki` counts races won.
  enum class MissionType { Coins, Flips, Cubki, Kills };

  RewardType RT = RewardType::Coin;
  MissionType MT = MissionType::Coins;
  int killEnemy = 0;
  int makeFlip = 0;
  int collectedCoins = 0;
  int collectedCup = 0;
  bool Completed = false;
  int revard = 0;  ///< The reward's amount.
  int kilkist = 0; ///< The count to reach.

  int& counter(MissionType type);

  void fields(XmlFields& field);
  bool operator==(const ForChalenges&) const = default;
};

std::span<const std::string_view> memberNames(ForChalenges::RewardType);
std::span<const std::string_view> memberNames(ForChalenges::MissionType);

struct Settings {
  static constexpr std::string_view kXmlName = "Settings";

  bool showAge = false; ///< The age question has been answered.
  int yourAge = 0;
  bool OpenWindow = false; ///< A modal window is open. Clearing it closes the map's panels.
  bool OpenGarageWhithBriefing = false;
  bool OpenShopWhithGarage = false;
  bool OpenShopPremium = false;
  bool SubsYouTube = false;
  bool SubsInstagram = false;
  bool SubsFaceBook = false;
  bool showGDPRads = false; ///< The consent question has been settled in this run.
  bool BuyStartPack = false;
  bool BuyMegaPack = false;
  std::string GDPRads = "1"; ///< Consent to personalised adverts: "1" or "0".
  std::string Version;
  bool isMusic = true;
  bool isSound = true;
  bool isLeftHanded = true;
  bool isExtraControlls = false;
  bool isGhost = true;
  bool isTilt = false;
  std::string timerForRuby; ///< Like the other timers, a general date text, or empty for never.
  std::string timerForFuel;
  int CollReclamForRuby = 0; ///< Coin videos watched since the last cool-down.
  int CollReclamForFuel = 0;
  int ShowCoinSpecial = 3;
  bool BuyedCoinSpecial = false;
  bool CheakDecalForCar = true;
  bool FixMoreScene = false; ///< The map's interface scene is loaded already in this visit.
  bool InterShowAllTime = false;
  bool chalengesStart = false; ///< The race was started from a mission.
  bool StartDailt = false;
  bool StartWeek = false;
  bool StartMonth = false;
  int forDailyStart = 0;
  std::vector<ForChalenges> dailyChal = std::vector<ForChalenges>(kDailyMissionCount);
  ForChalenges weekChal;
  ForChalenges monthChal;
  std::string TimerDaily;
  std::string TimerWeek;
  std::string TimerMonth;
  int CrystalCountHave = 0;
  bool StartMissionsCoin = false;
  bool StartMissionsKils = false;
  bool StartMissionsFlips = false;
  bool StartMissionsCups = false;
  bool resetMissions = false;

  /// The mission that a challenge race (`chalengesStart`) is run for.
  ForChalenges& runningChallenge();
  /// What that race counts, if anything.
  std::optional<ForChalenges::MissionType> runningChallengeType() const;

  void fields(XmlFields& field);
  bool operator==(const Settings&) const = default;
};

struct Notification {
  static constexpr std::string_view kXmlName = "Notification";

  std::string name;
  int id = 0;

  void fields(XmlFields& field);
  bool operator==(const Notification&) const = default;
};

/// The scheduled reminders. None of the operations saves.
struct Notifications {
  static constexpr std::string_view kXmlName = "Notifications";

  std::vector<Notification> notifications = std::vector<Notification>(1);

  void Add(int id, std::string name);
  /// The first that matches.
  void Remove(int id);
  void Remove(std::string_view name);
  /// -1 when there is none.
  int GetNotificationId(std::string_view name) const;

  void fields(XmlFields& field);
  bool operator==(const Notifications&) const = default;
};

struct Purchases {
  static constexpr std::string_view kXmlName = "Purchases";

  /// An entry stored as nil stays nil.
  std::vector<std::optional<std::string>> purchases;

  void fields(XmlFields& field);
  bool operator==(const Purchases&) const = default;
};

/// The social login. Each accessor first moves in the value that an early version kept under a key of its own.
struct Facebook {
  static constexpr std::string_view kXmlName = "Facebook";

  std::string p_fb_id;
  int p_fb_freeSpin = 0;
  int p_fb_newWindow = 0;

  const std::string& fb_id();
  int fb_freeSpin();
  int fb_newWindow();

  void fields(XmlFields& field);
  bool operator==(const Facebook&) const = default;
};

/// Each is 1 once that tutorial is done. The accessors are like those of `Facebook`.
struct Tutorial {
  static constexpr std::string_view kXmlName = "Tutorial";

  int p_tutorRace = 0;
  int p_tutorShop = 0;

  int tutorRace();
  int tutorShop();

  void fields(XmlFields& field);
  bool operator==(const Tutorial&) const = default;
};

} // namespace rivet::records
