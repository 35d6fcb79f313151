#pragma once

#include "engine/core/Component.h"

#include <map>

namespace rivet {

/// The tasks that the studio's games set each other, from the configuration service.
class LoadConfigOfferwalls final : public Component {
public:
  struct RevardOfferWalls {
    std::string type;
    int value = 0;
  };

  /// One task.
  struct ConditionsForGame {
    /// Its key on the server.
    std::string idForDb;
    std::string name;
    std::string title;
    /// What it earns in each game, by game key.
    std::map<std::string, std::vector<RevardOfferWalls>> revards;
  };

  struct GameOfferWalls {
    std::string nameGame;
    std::vector<ConditionsForGame> conditions;
  };

  static LoadConfigOfferwalls& instance();

  std::vector<GameOfferWalls> otherGame;
  GameOfferWalls currentGame;
  /// The last load has ended, well or not.
  bool init = false;

  /// Loads the document again. A failure, or a document that makes no sense, leaves the lists as they were.
  void Init();

private:
  Routine LoadInfo();
  bool read(std::string_view text);
};

} // namespace rivet
