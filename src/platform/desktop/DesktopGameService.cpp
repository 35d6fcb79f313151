/*
 * Plays the game service for one local player. Best values live in the preferences, and the two
 * list screens join them with the names and pictures of "config/gameService.toml", which is loaded
 * anew for each showing. For saved games, open makes the folder and answers with a handle made
 * from the name, and read, commit and remove work out their paths from that handle. Each answer is
 * given before the method that was asked returns.
 */
#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Json.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Translations.h"
#include "platform/GameService.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/ContentFiles.h"
#include "platform/desktop/Screens.h"

namespace rivet::platform {
namespace {

namespace fs = std::filesystem;

/// Far more than any honest saved game.
constexpr std::uintmax_t kLargestSave = 3 << 20;

// Both kinds share this prefix, so an achievement and a leaderboard with the same id would share
// one stored value.
std::string keyOf(const std::string& id) { return "gameService." + id; }

/// An entry of "config/gameService.toml".
struct Listed {
  std::string id;
  std::string name;
  std::string picture;
};

constexpr std::string_view kKinds[] = {"achievements", "leaderboards"};

/// Both kinds, in the order of kKinds.
std::vector<std::vector<Listed>> readListed(const DataNode& file) {
  std::vector<std::vector<Listed>> kinds;
  for (const std::string_view kind : kKinds) {
    std::vector<Listed>& listed = kinds.emplace_back();
    for (const DataNode& entry : file.items(kind)) {
      const DataNode& name = entry["name"];
      // A name is also the start of the key for its description: "first_win" needs a text
      // "first_win_text" too, because listAwards builds that key without checking it again.
      if (!translations().table().contains(readTextKey(name) + "_text"))
        name.failHere(fmt::format("no text '{}_text'", name.as<std::string>()));
      listed.push_back({entry.key(), name.as<std::string>(), readSprite(entry["picture"])});
    }
  }
  file.requireAllRead();
  return kinds;
}

std::vector<Award> listAwards(std::string_view kind) {
  const auto kinds = readListed(DataNode::load("config/gameService.toml"));
  std::vector<Award> awards;
  // The place of the kind in kKinds is the index into the lists, so "leaderboards" takes list 1.
  // The kind must be one of the two names there, since any other would give index 2, past the end.
  for (const Listed& entry : kinds[std::ranges::find(kKinds, kind) - std::begin(kKinds)])
    awards.push_back({entry.name, entry.name + "_text", entry.picture, preferences().integer(keyOf(entry.id))});
  return awards;
}

const Registration registration([] {
  registerContentCheck(
      "game service", [] { readGameServiceFile(DataNode::load("config/gameService.toml")); }, true);
});

/// One local player. Achievements and scores are kept among the preferences. A saved game is three files in the
/// cloud folder, of which there is only ever one copy.
class DesktopGameService final : public GameService {
public:
  // The flag is set before the answer, so that onAnswer may itself go on to call open.
  void signIn(std::function<void(bool)> onAnswer) override {
    signedIn_ = true;
    onAnswer(true);
  }

  void reportProgress(const std::string& achievementId, int percent) override { keepBest(achievementId, percent); }
  void reportScore(const std::string& leaderboardId, int score) override { keepBest(leaderboardId, score); }
  void showAchievements() override { showAchievementsScreen(listAwards("achievements")); }
  void showLeaderboards() override { showLeaderboardsScreen(listAwards("leaderboards")); }

  void open(const std::string& name, std::function<void(std::optional<SavedGame>)> onAnswer) override {
    std::error_code error;
    const bool isPlainName = !name.empty() && name.find('/') == std::string::npos;
    // The comma drops the result of create_directories, which is false also when the folder is
    // already there; the error code alone decides. When an earlier condition fails, the call is
    // never made and the error stays clear, so a bad name or a missing sign-in gets an empty
    // answer without a warning.
    if (signedIn_ && isPlainName && (fs::create_directories(folder(), error), !error))
      return onAnswer(SavedGame{name});
    if (error)
      logWarning("The cloud folder {} cannot be made: {}", folder().string(), error.message());
    onAnswer({});
  }

  void read(const SavedGame& game, std::function<void(std::optional<std::string>)> onAnswer) override {
    std::error_code error;
    // A game never committed reads as an empty string, which is different from no value. If exists
    // itself reports an error, the file is read all the same, so that a fault is not taken for a
    // new game.
    if (!fs::exists(fileOf(game, ".save"), error) && !error)
      onAnswer("");
    else
      onAnswer(readFileUpTo(fileOf(game, ".save"), kLargestSave));
  }

  void commit(const SavedGame& game, const std::string& bytes, const SavedGameDetails& details,
              std::function<void(bool)> onAnswer) override {
    const std::string metadata = fmt::format("{{\"playedMilliseconds\":{},\"description\":{}}}\n",
                                             details.playedTime.count(), Json::quote(details.description));
    // Written in this order, and the first failure skips the rest and answers false. An empty
    // cover counts as success and writes no picture.
    onAnswer(writeFileWhole(fileOf(game, ".save"), bytes) && writeFileWhole(fileOf(game, ".json"), metadata) &&
             (details.cover.empty() || writeFileWhole(fileOf(game, ".png"), details.cover)));
  }

  void remove(const SavedGame& game) override {
    std::error_code ignored;
    for (const char* extension : {".save", ".json", ".png"})
      fs::remove(fileOf(game, extension), ignored);
  }

private:
  static fs::path folder() { return world().options.dataDir / serviceSettings().cloud.folder; }
  static fs::path fileOf(const SavedGame& game, const char* extension) { return folder() / (game.name + extension); }

  // Keeps a value only when it is higher than the stored one: after 40, a report of 30 changes
  // nothing and 55 replaces it.
  static void keepBest(const std::string& id, int value) {
    if (value > preferences().integer(keyOf(id)))
      preferences().setInteger(keyOf(id), value);
  }

  bool signedIn_ = false;
};

} // namespace

void readGameServiceFile(const DataNode& file) { readListed(file); }

GameService& gameService() { return service<DesktopGameService>(); }

} // namespace rivet::platform
