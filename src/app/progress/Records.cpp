/*
 * Gives the progress records their behaviour: tables brought to the current size, entries made on
 * demand, the choice of the running challenge, and values moved in from older preference keys.
 * Many calls that look like plain reads can change the record, and some save the progress too.
 */
#include "app/progress/Records.h"

#include "app/ProgressManager.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace rivet::records {
namespace {

// A negative index becomes a huge size_t, so at() throws for it as well. The reference lasts only
// until the table is resized.
template <class T> T& entryOf(std::vector<std::optional<T>>& table, int index) {
  std::optional<T>& entry = table.at(std::size_t(index));
  return entry ? *entry : entry.emplace();
}

template <class Key> void removeFirst(std::vector<Notification>& list, const auto& value, Key Notification::*key) {
  if (const auto found = std::ranges::find(list, value, key); found != list.end())
    list.erase(found);
}

/// True when there was such a key.
bool moveOlderKey(std::string_view key, int& field) {
  if (!preferences().has(key))
    return false;
  // Read before the removal. After that the key is gone, so the next call returns false and leaves
  // the field alone.
  field = preferences().integer(key);
  preferences().remove(key);
  return true;
}

} // namespace

void Game::CheckUpdate() {
  if (boughtCars.size() == newSize)
    return;
  // Added trucks come in as not bought, and entries past newSize are dropped.
  boughtCars.resize(newSize);
  progress().SaveGame();
}

// Turns {-1, 0, 2} into {-1, 1, 2}; a second run changes nothing.
void CarUpgrades::CheckUpdate() { std::ranges::replace(ramSkiner, 0, 1); }

void PackInfo::CheckUpdate() {
  if (_level.size() == newSize)
    return;
  // Resized before the save, so that a check made while saving would find the right size and stop.
  _level.resize(newSize);
  progress().SaveLevels();
}

LevelInfo& PackInfo::Level(int level) {
  CheckUpdate();
  return entryOf(_level, level);
}

LevelInfo& PackInfo::Level() { return Level(progress().levels().active_level); }

void Levels::CheckUpdate() {
  if (_pack.size() == newSize)
    return;
  _pack.resize(newSize);
  progress().SaveLevels();
}

PackInfo& Levels::Pack(int pack) {
  CheckUpdate();
  PackInfo& info = entryOf(_pack, pack);
  if (pack == 1)
    info.isOpen = true;
  return info;
}

int& ForChalenges::counter(MissionType type) {
  switch (type) {
  case MissionType::Flips:
    return makeFlip;
  case MissionType::Cubki:
    return collectedCup;
  case MissionType::Kills:
    return killEnemy;
  // Leaves for the return below, which also serves a value outside the enum.
  case MissionType::Coins:
    break;
  }
  return collectedCoins;
}

// Daily comes before weekly, and monthly is the answer when neither flag is set, whatever
// StartMonth says.
ForChalenges& Settings::runningChallenge() {
  if (StartDailt)
    return dailyChal.at(std::size_t(forDailyStart));
  return StartWeek ? weekChal : monthChal;
}

std::optional<ForChalenges::MissionType> Settings::runningChallengeType() const {
  using enum ForChalenges::MissionType;
  if (StartMissionsCoin)
    return Coins;
  if (StartMissionsCups)
    return Cubki;
  if (StartMissionsFlips)
    return Flips;
  if (StartMissionsKils)
    return Kills;
  return std::nullopt;
}

void Notifications::Add(int id, std::string name) { notifications.push_back({std::move(name), id}); }
void Notifications::Remove(int id) { removeFirst(notifications, id, &Notification::id); }
void Notifications::Remove(std::string_view name) { removeFirst(notifications, name, &Notification::name); }

int Notifications::GetNotificationId(std::string_view name) const {
  const auto found = std::ranges::find(notifications, name, &Notification::name);
  return found == notifications.end() ? -1 : found->id;
}

const std::string& Facebook::fb_id() {
  // The present value is the fallback, so it survives when there is no older key.
  p_fb_id = preferences().text("fb_id", p_fb_id);
  preferences().remove("fb_id");
  return p_fb_id;
}

int Facebook::fb_freeSpin() {
  moveOlderKey("fb_freeSpin", p_fb_freeSpin);
  return p_fb_freeSpin;
}

int Facebook::fb_newWindow() {
  moveOlderKey("fb_newWindow", p_fb_newWindow);
  return p_fb_newWindow;
}

int Tutorial::tutorRace() {
  // Saved at once, because the older key has just been removed and the record alone holds the
  // value.
  if (moveOlderKey("tutorRace", p_tutorRace))
    ProgressManager::SaveAll();
  return p_tutorRace;
}

int Tutorial::tutorShop() {
  if (moveOlderKey("tutorShop", p_tutorShop))
    ProgressManager::SaveAll();
  return p_tutorShop;
}

} // namespace rivet::records
