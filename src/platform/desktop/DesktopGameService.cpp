#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/GameService.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/Screens.h"

namespace rivet::platform {
namespace {

namespace fs = std::filesystem;

/// Far more than any honest saved game.
constexpr std::uintmax_t kLargestSave = 3 << 20;

std::string keyOf(const std::string& id) { return "gameService." + id; }

std::vector<Award> listAwards(std::string_view kind) {
  const DataNode file = DataNode::load("config/gameService.toml");
  std::vector<Award> awards;
  for (const DataNode& entry : file[kind].items()) {
    const auto name = entry.get<std::string>("name");
    awards.push_back(
        {name, name + "_text", entry.get<std::string>("picture"), preferences().integer(keyOf(entry.key()))});
  }
  return awards;
}

/// One local player. Achievements and scores are kept among the preferences. A saved game is three files in the
/// cloud folder, of which there is only ever one copy.
class DesktopGameService final : public GameService {
public:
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
    if (signedIn_ && isPlainName && (fs::create_directories(folder(), error), !error))
      return onAnswer(SavedGame{name});
    if (error)
      logWarning("The cloud folder {} cannot be made: {}", folder().string(), error.message());
    onAnswer({});
  }

  void read(const SavedGame& game, std::function<void(std::optional<std::string>)> onAnswer) override {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fileOf(game, ".save"), error);
    if (error == std::errc::no_such_file_or_directory)
      onAnswer("");
    else
      onAnswer(error || size > kLargestSave ? std::nullopt : readFile(fileOf(game, ".save")));
  }

  void commit(const SavedGame& game, const std::string& bytes, const SavedGameDetails& details,
              std::function<void(bool)> onAnswer) override {
    const std::string metadata = fmt::format("{{\"playedMilliseconds\":{},\"description\":{}}}\n",
                                             details.playedTime.count(), Json::quote(details.description));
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

  static void keepBest(const std::string& id, int value) {
    if (value > preferences().integer(keyOf(id)))
      preferences().setInteger(keyOf(id), value);
  }

  bool signedIn_ = false;
};

} // namespace

GameService& gameService() { return service<DesktopGameService>(); }

} // namespace rivet::platform
