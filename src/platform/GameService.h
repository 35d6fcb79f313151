#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace rivet::platform {

/// An opened saved game.
struct SavedGame {
  std::string name;
};

struct SavedGameDetails {
  std::chrono::milliseconds playedTime{};
  std::string description;
  /// The bytes of a PNG file, or empty.
  std::string cover;
};

/// The player's account: achievements, best scores and saved games. An answer may come at once or in a later frame.
class GameService {
public:
  virtual ~GameService() = default;

  /// Saved games work only after a sign-in that succeeded.
  virtual void signIn(std::function<void(bool)> onAnswer) = 0;

  virtual void reportProgress(const std::string& achievementId, int percent) = 0;
  virtual void reportScore(const std::string& leaderboardId, int score) = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards() = 0;

  /// Of copies in conflict, the one played longest is taken. The answer is empty when it cannot be opened.
  virtual void open(const std::string& name, std::function<void(std::optional<SavedGame>)> onAnswer) = 0;
  /// A new saved game reads as an empty text; one that cannot be read, as nothing.
  virtual void read(const SavedGame& game, std::function<void(std::optional<std::string>)> onAnswer) = 0;
  /// A crash leaves the old bytes or the new ones, whole.
  virtual void commit(const SavedGame& game, const std::string& bytes, const SavedGameDetails& details,
                      std::function<void(bool)> onAnswer) = 0;
  virtual void remove(const SavedGame& game) = 0;
};

GameService& gameService();

} // namespace rivet::platform
