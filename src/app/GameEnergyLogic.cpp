#include "app/GameEnergyLogic.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/storage/Dates.h"
#include "engine/text/Translations.h"
#include "services/NotificationsWrapper.h"

namespace rivet {
namespace {

/// The refill start as it is stored, and as early versions stored it.
constexpr std::string_view dddateFormat = kStampPattern;
constexpr std::string_view oldDateFormat = "dd.MM HH:mm:ss";
constexpr const char* notificationName = "BarrelNotification";
constexpr int kNotificationId = 2;
/// How much larger the tank is after a social login.
constexpr int kSocialBonus = 10;

} // namespace

GameEnergyLogic& GameEnergyLogic::instance() { return lastingInstance<GameEnergyLogic>("_gameEnergy"); }

void GameEnergyLogic::Reset() {
  if (GameEnergyLogic* old = std::exchange(current<GameEnergyLogic>(), nullptr)) {
    // It lasts until the end of the frame, and must not save its amount again meanwhile.
    old->object().setActive(false);
    old->object().destroy();
  }
  instance().Init();
}

void GameEnergyLogic::onCreate() {
  const PriceConfig::Energy& prices = PriceConfig::instance().energy;
  energyConfig = {
      .maximum = prices.maxValue + (progress().facebook().fb_id().empty() ? 0 : kSocialBonus),
      .eachStart = prices.eachStart,
      .restoreTime = prices.restoreTime,
      .values = {prices.fuelPack1, prices.fuelPack2, prices.fuelPack3, prices.fuelPack4},
      .prices = {prices.fuelPack1Price, prices.fuelPack2Price, prices.fuelPack3Price, prices.fuelPack4Price}};
  restoreTime = float(energyConfig.restoreTime * 60);

  const ProgressManager::Game& game = progress().game();
  barrel.maxVolume = float(energyConfig.maximum);
  barrel.SetVolume(float(std::max(game.energy, game.isInfinite ? energyConfig.maximum : 0)));
  if (isFull())
    cancelNotification();
}

void GameEnergyLogic::onUpdate() {
  if (isFull())
    return;
  const DateTime now = world().now();
  // Otherwise no fuel would come until a clock that was set back had caught up, which can take years.
  timerStart(lastAddedDate(), [this](DateTime moved) { SetLastAddedDate(moved); });

  timeSpan = secondsBetween(lastAddedDate(), now);
  if (timeSpan > restoreTime) {
    AddFuel(int(std::min<double>(timeSpan / restoreTime, GetMaximum() - Energy())));
    SetLastAddedDate(now);
  }
  FuelTimer = formatSeconds(restoreTime - timeSpan, "mm:ss");
}

bool GameEnergyLogic::isEnoughForRace() const { return progress().game().isInfinite || Energy() >= GetEachStart(); }

bool GameEnergyLogic::GetFuelForRace() {
  progress().settings().FixMoreScene = false;
  if (isDebug || progress().game().isInfinite)
    return true;
  if (!isEnoughForRace())
    return false;
  if (isFull())
    SetLastAddedDate(world().now());
  barrel.Use(float(GetEachStart()));
  saveEnergy();
  AddNotificationOfFullBarrel(true);
  return true;
}

int GameEnergyLogic::AddFuel(int amount) {
  barrel.Restore(float(std::min(amount, Car2DCompomentsNamespace::cBarrel::kMostWhole - Energy())));
  saveEnergy();
  // A unit that arrives on time does not change when the tank will be full.
  if (amount != 1)
    AddNotificationOfFullBarrel(true);
  return Energy();
}

void GameEnergyLogic::saveEnergy() const {
  progress().game().energy = Energy();
  progress().SaveGame();
}

DateTime GameEnergyLogic::lastAddedDate() {
  const std::string& stored = progress().game().lastAddedDate;
  if (!p_lastDate)
    p_lastDate = parseDate(stored, dddateFormat);
  if (!p_lastDate)
    p_lastDate = parseDate(stored, oldDateFormat, world().now());
  if (!p_lastDate) {
    p_lastDate = floor<std::chrono::seconds>(world().now());
    barrel.SetVolume(std::max(barrel.volume, barrel.maxVolume));
    saveEnergy();
  }
  return *p_lastDate;
}

void GameEnergyLogic::SetLastAddedDate(DateTime date) {
  p_lastDate = date;
  progress().game().lastAddedDate = formatDate(date, dddateFormat);
  progress().SaveGame();
}

DateTime GameEnergyLogic::nextFullBarrel() {
  const DateTime since = lastAddedDate();
  return addSeconds(since, (barrel.maxVolume - barrel.Volume()) * restoreTime);
}

void GameEnergyLogic::AddNotificationOfFullBarrel(bool changed) {
  if (changed)
    SetLastAddedDate(lastAddedDate());
  // Only the newest may schedule: an older one, a frame behind, would add a second entry with a time out of date.
  scheduling_.stop();
  scheduling_ = start(wait());
}

void GameEnergyLogic::cancelNotification() {
  ProgressManager::Notifications& scheduled = progress().notifications();
  NotificationsWrapper::Clear(scheduled.GetNotificationId(notificationName));
  scheduled.Remove(notificationName);
  progress().SaveNotifications();
}

Routine GameEnergyLogic::wait() {
  cancelNotification();
  const double due = secondsBetween(world().now(), nextFullBarrel());
  if (due <= 0 || isFull())
    co_return;
  co_await nextFrame();
  const int id = NotificationsWrapper::ScheduleLocalNotification(
      kNotificationId, "Rivetmaw", translate("Your gas has refilled in Rivetmaw. Let's go race!"), int(due), true, 0);
  progress().notifications().Add(id, notificationName);
  progress().SaveNotifications();
}

} // namespace rivet
