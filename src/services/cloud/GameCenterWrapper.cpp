/*
 * Keeps the cloud copy of the progress and decides when it may be read, offered, restored or
 * written. Loading runs as a chain of callbacks: `LoadGameSaves` opens the save, `LoadGameData`
 * reads it, and `considerCloudCopy` parses it and may put the question to the player. The shared
 * `CloudState` carries the results between these steps. Its `temp` is set only at the end of a
 * good read, and `SaveGameSave` depends on it, so loading has to come before writing.
 * `ReplaceLocalSaveFromCloud` works from the copy parsed during that load and does not ask the
 * service again.
 */
#include "services/cloud/GameCenterWrapper.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/net/Encoding.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XML.h"
#include "services/OpenLevels.h"
#include "services/cloud/CloudGameSave.h"
#include "services/cloud/CloudProgress.h"
#include "services/cloud/CoverPicture.h"

namespace rivet {
namespace {

using platform::gameService;

constexpr const char* kSaveName = "md";
constexpr std::chrono::milliseconds kPlayedTime(2);
/// The digest of the copy that this store wrote last.
constexpr std::string_view kLastWrittenKey = "cloudCopyWritten";
constexpr int kComparedLocations = 5;

struct CloudState {
  GameCenterWrapper::DelAvailableSaveFound saveFound;
  bool isInited = false;
  std::optional<CloudProgress> loadedCloudProgress;
  /// The saved game, once it has been read and may be written.
  std::optional<platform::SavedGame> temp;
  int loadedLevelNum = 0;
  int loadedLevelCoins = 0;
  std::string keptCover;
};

CloudState& state() { return service<CloudState>(); }

// A write while the question is open would replace the very copy that the player is being offered.
bool mayWrite() { return progress().game().LoginToGP && state().temp && !CloudGameSave::instance(); }

// Packs are numbered from 1, and the walk ends at the first closed one or after
// `kComparedLocations`. With packs 1 and 2 open, pack 3 closed and 4 story levels open in pack 2,
// the result is the global number of level 4 in location 2.
int furthestOpenLevel(ProgressManager::Levels& levels) {
  int location = 0;
  int level = 0;
  while (location < kComparedLocations && levels.Pack(location + 1).isOpen)
    if (const int open = countOpenStoryLevels(levels, ++location); open > 0)
      level = open;
  return Utilities::LevelNumberGlobal(level, location);
}

/// This store wrote the copy and has lost nothing since. The copy may hold more coins, but only because they have been
/// spent, and restoring it would undo what was bought.
bool isOwnPast(std::string_view text, CloudProgress& copy) {
  // Coins earned are compared here, not coins in hand. A player who has earned 500 and spent 300
  // holds 200, fewer than the 500 in a copy written before the purchase, yet is not behind it.
  return preferences().text(kLastWrittenKey) == md5Hex(text) &&
         progress().game().statistics.coinsEarned >= copy.game.statistics.coinsEarned &&
         furthestOpenLevel(progress().levels()) >= furthestOpenLevel(copy.levels);
}

/// False when the copy does not read whole.
bool considerCloudCopy(std::string_view text) {
  auto copy = CloudProgress::parse(text);
  if (!copy)
    return false;
  CloudState& cloud = state();
  cloud.loadedLevelNum = Utilities::LevelNumberGlobal(copy->levels.active_level, copy->levels.active_pack);
  cloud.loadedLevelCoins = copy->game.currency;
  // This empties `copy`, so the two figures above are taken first and the code below uses the
  // stored one.
  cloud.loadedCloudProgress = std::move(copy);
  if (isOwnPast(text, *cloud.loadedCloudProgress))
    return true;

  // A lead in either figure is enough. A copy at level 12 with 50 coins is offered to a player
  // whose furthest level is 10, even one who holds 80 coins.
  if (cloud.loadedLevelNum > furthestOpenLevel(progress().levels()) ||
      cloud.loadedLevelCoins > progress().game().currency) {
    logInfo("Invoking Saves Found Event");
    if (!progress().game().gameCenterCheckedCloudSave)
      GameCenterWrapper::ShowCloudProgress();
  }
  return true;
}

} // namespace

void GameCenterWrapper::Init() {
  // The exchange sets the flag on the first call, so later calls do nothing. A preference that was
  // never stored counts as 1.
  if (!std::exchange(state().isInited, true) && preferences().integer("GP_CONNENTED", 1) >= 1)
    logInfo("The game service connects during the start-up");
}

bool GameCenterWrapper::isInited() { return state().isInited; }

void GameCenterWrapper::SignIn(std::function<void(bool)> onAnswer) { gameService().signIn(std::move(onAnswer)); }

GameCenterWrapper::DelAvailableSaveFound& GameCenterWrapper::OnAvailableSaveFound() { return state().saveFound; }

// There is no time limit: the flag is looked at once a frame until it is set.
Routine GameCenterWrapper::WaitForGameCenter() {
  logInfo("WAITING FOR GAME_CENTER");
  while (!progress().game().LoginToGP)
    co_await nextFrame();
  logInfo("WAITING FOR GAME_CENTER_COMPLETED");
  LoadGameSaves();
}

void GameCenterWrapper::LoadGameSaves() {
  if (progress().game().LoginToGP)
    OpenSavedGame(kSaveName);
  else
    logInfo("The cloud progress is not loaded: nobody is signed in");
}

void GameCenterWrapper::OpenSavedGame(const std::string& filename) {
  gameService().open(filename, [](std::optional<platform::SavedGame> game) {
    if (game)
      LoadGameData(*game);
    else
      logWarning("The cloud copy could not be opened");
  });
}

void GameCenterWrapper::LoadGameData(const platform::SavedGame& game) {
  // The handle is captured by value because the answer may come after the caller's reference has
  // ended.
  gameService().read(game, [game](std::optional<std::string> text) {
    if (!text)
      logWarning("The cloud copy could not be read");
    // A copy that does not read whole may be the better progress, so it is not written over.
    if (!text || (!text->empty() && !considerCloudCopy(*text))) {
      progress().game().foundProgress = false;
      return;
    }
    // An empty text also gets here. It holds no progress to compare or lose, so the save may be
    // written straight away.
    state().temp = game;
  });
}

void GameCenterWrapper::ShowCloudProgress() {
  CloudGameSave::ShowWithText(state().loadedLevelNum, state().loadedLevelCoins);
}

void GameCenterWrapper::ReplaceLocalSaveFromCloud() {
  const auto& copy = state().loadedCloudProgress;
  if (!copy)
    return;
  ProgressManager& store = progress();
  store.SetGame(copy->game);
  store.SetCars(copy->cars);
  store.SetLevels(copy->levels);
  store.SetNotifications(copy->notifications);
  store.SetReview(copy->review);
  store.SetSettings(copy->settings);
  // The flags are changed after the records are set, or the copy's own values would replace them.
  store.game().gameCenterCheckedCloudSave = true;
  store.settings().FixMoreScene = false;
  // The copy may have been written with any of these windows open.
  store.settings().OpenWindow = store.settings().OpenShopPremium = store.settings().OpenShopWhithGarage = false;
  GameEnergyLogic::Reset();
  Audio::applySettings();
  // Saving follows the changes above so that they are stored together with the restored records.
  ProgressManager::SaveAll();
  GameManager::instance().LoadLevel(scenes().mainName(), true);
}

void GameCenterWrapper::SaveGameSave() {
  if (!mayWrite())
    return;
  // A cover kept earlier is used if there is one. The exchange below then empties it, so the next
  // write does not carry an old picture.
  if (state().keptCover.empty())
    keepScreenAsCover();
  const platform::SavedGameDetails details{kPlayedTime, "Saved game at " + formatGeneralDate(world().now()),
                                           std::exchange(state().keptCover, {})};
  const std::string text = XML::Serialize(CloudProgress(progress()));
  // The digest is taken from the text as sent, so progress made before the answer arrives does not
  // alter it. It is stored only after a successful write, because `isOwnPast` uses it to recognise
  // the copy in the cloud.
  gameService().commit(*state().temp, text, details, [digest = md5Hex(text)](bool written) {
    if (!written)
      return logWarning("The cloud copy could not be written");
    preferences().setText(kLastWrittenKey, digest);
    logInfo("The cloud copy is written");
  });
}

void GameCenterWrapper::keepScreenAsCover() {
  if (mayWrite())
    state().keptCover = takeCoverPicture();
}

void GameCenterWrapper::DeleteGameData(const std::string& filename) {
  // Removal needs the handle that opening gives; if the save cannot be opened, nothing is removed.
  gameService().open(filename, [](std::optional<platform::SavedGame> game) {
    if (game)
      gameService().remove(*game);
  });
}

} // namespace rivet
