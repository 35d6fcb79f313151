#pragma once

#include "engine/core/Component.h"
#include "engine/text/Translations.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The standard texts of the race windows. It answers in the language of its last `Refresh`.
class interfacesLocalizator final : public Component {
public:
  // Keys for `GetWord`.
  static constexpr const char* MoreGames = "MoreGames";
  static constexpr const char* Pause = "Pause";
  static constexpr const char* Resume = "Resume";
  static constexpr const char* Levels = "Levels";
  static constexpr const char* Restart = "Restart";
  static constexpr const char* Next = "Next";
  static constexpr const char* Victory = "Victory";
  static constexpr const char* Defeat = "Defeat";
  static constexpr const char* Go = "Go";
  static constexpr const char* Go123 = "Go123";
  static constexpr const char* LevelNum = "LevelNum";
  static constexpr const char* EGYPT = "EGYPT";
  static constexpr const char* POMPEI = "POMPEI";
  static constexpr const char* ANTARCTICA = "ANTARCTICA";
  static constexpr const char* TRANSYLVANIA = "TRANSYLVANIA";
  static constexpr const char* NEMEZIDA = "NEMESIS";
  static constexpr const char* WinTheRace = "WinTheRace";
  static constexpr const char* Collected = "Collected";
  static constexpr const char* Kills = "Kills";
  static constexpr const char* Total = "Total";
  static constexpr const char* Goals = "Goals";
  static constexpr const char* CoinsMission = "CoinsMission";
  static constexpr const char* KillsMission = "KillsMission";
  static constexpr const char* FlipsMission = "FlipsMission";
  static constexpr const char* TimeMission = "TimeMission";
  static constexpr const char* RamMission = "RamMission";
  static constexpr const char* ObstaclesMission = "ObstaclesMission";
  static constexpr const char* KillBossMission = "KillBossMission";
  static constexpr const char* PlaceMission = "PlaceMission";

  /// Labels that hold a key when it starts, and its text from then on.
  std::vector<Handle<ui::Label>> textsToLocalize;

  void Refresh();
  /// Empty, and logged, for an unknown key.
  std::string GetWord(std::string_view key) const;

private:
  void onCreate() override { Refresh(); }
  void onStart() override;

  const TextTable* database = nullptr;
};

} // namespace rivet
