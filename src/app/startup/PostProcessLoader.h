#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Brings up the services and fits the stored level tables, a stage a frame so that no frame stalls. It is made
/// once a run, when the consent to personalised adverts is known.
class PostProcessLoader final : public Component {
public:
  /// What the settings show.
  std::string Version = "1.0.0";

  static PostProcessLoader& instance();
  /// Runs the remaining stages at once, for a scene that is opened directly and cannot wait.
  void finishNow();

private:
  void onStart() override { start(runStages()); }
  Routine runStages();
  /// False when none was left.
  bool runNextStage();

  void startAdverts();
  void startPurchases();
  void startFuelAndRetention();
  void startGameService();
  void fillLevelTables();
  void openLastArenas();
  void signIn();

  std::size_t nextStage_ = 0;
};

} // namespace rivet
