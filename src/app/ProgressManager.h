#pragma once

#include "app/progress/ProgressBase.h"
#include "app/progress/Records.h"

#include <array>

namespace rivet {

/// All of the player's lasting progress. Change a record in place, then save it:
///
///     progress().game().currency += reward;
///     progress().SaveGame();
///
/// Saving one record only hands it to the preferences; `SaveAll` also takes it to the disk. Everything is saved at
/// each change of game state, on losing the focus and on quitting. Indices are in range after loading.
/// A reference to one of the nine records lasts the run; one into a record's arrays does not outlive a `Reset`.
class ProgressManager : public ProgressBase<ProgressManager> {
public:
  using Game = records::Game;
  using Statistics = records::Statistics;
  using CarUpgrades = records::CarUpgrades;
  using Levels = records::Levels;
  using PackInfo = records::PackInfo;
  using LevelInfo = records::LevelInfo;
  using Retention = records::Retention;
  using Review = records::Review;
  using Settings = records::Settings;
  using ForChalenges = records::ForChalenges;
  using Notifications = records::Notifications;
  using Notification = records::Notification;
  using Purchases = records::Purchases;
  using Facebook = records::Facebook;
  using Tutorial = records::Tutorial;

  enum class SaveType { Game, CarUpgrades, Levels, Settings, Review, Tutorial };

  ProgressManager();

  Game& game();
  /// By truck index. Like `Car`, it saves the trucks on every call.
  std::vector<CarUpgrades>& cars();
  /// The active truck's.
  CarUpgrades& Car();
  CarUpgrades& GetCar(int truck) { return p_cars.value.at(std::size_t(truck)); }
  Levels& levels() { return p_levels.value; }
  Review& review() { return p_review.value; }
  Settings& settings() { return p_settings.value; }
  Notifications& notifications() { return p_notifications.value; }
  Purchases& purchases() { return p_purchases.value; }
  Facebook& facebook() { return p_facebook.value; }
  Tutorial& tutorial() { return p_tutorial.value; }

  void SaveGame() { p_game.SaveField(); }
  void SaveCars() { p_cars.SaveField(); }
  void SaveLevels() { p_levels.SaveField(); }
  void SaveReview() { p_review.SaveField(); }
  void SaveSettings() { p_settings.SaveField(); }
  void SaveNotifications() { p_notifications.SaveField(); }
  void SaveFacebook() { p_facebook.SaveField(); }
  void SaveTutorial() { p_tutorial.SaveField(); }

  // These replace a record, as from a cloud copy, and save it.
  void SetGame(const Game& record) { set(p_game, record); }
  void SetCars(const std::vector<CarUpgrades>& records) { set(p_cars, records); }
  void SetLevels(const Levels& record) { set(p_levels, record); }
  void SetReview(const Review& record) { set(p_review, record); }
  void SetSettings(const Settings& record) { set(p_settings, record); }
  void SetNotifications(const Notifications& record) { set(p_notifications, record); }

  static void SaveAll();
  /// Saves everything, whatever the type.
  static void Save(SaveType) { SaveAll(); }
  /// Deletes every preference, not only the store's, and returns to the defaults. It does not save.
  void Reset();

  /// After a win: opens what follows the active level, and saves.
  void OpenNextLevel();
  /// Moves on from the active level, which must be complete, and saves.
  void SetNextLevelAsCurrent();
  /// Opens location 6 for those who beat location 4 before it existed.
  void CheakNewLoc6();
  /// The grants of the level purchases.
  void OpenAllLevels();
  void OpenLevelsLoc(int Loc);

private:
  friend ProgressBase;

  template <class Record> static void set(StoredRecord<Record>& field, const Record& record) {
    field.replace(record);
    field.SaveField();
  }
  std::array<StoredField*, 9> storedFields();

  StoredRecord<Game> p_game;
  StoredRecord<std::vector<CarUpgrades>> p_cars;
  StoredRecord<Levels> p_levels;
  StoredRecord<Review> p_review;
  StoredRecord<Settings> p_settings;
  StoredRecord<Notifications> p_notifications;
  StoredRecord<Purchases> p_purchases;
  StoredRecord<Facebook> p_facebook;
  StoredRecord<Tutorial> p_tutorial;
};

inline ProgressManager& progress() { return ProgressManager::instance(); }

} // namespace rivet
