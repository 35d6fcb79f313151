#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "map/levels/LevelsInterfaces.h"

namespace rivet {

class GalleryCanvasView;
class NewBuyLevels;

/// Runs the map: loads its scenes, draws the player's progress on it, announces what that has unlocked, and turns
/// a tap on a cell into a briefing.
class LevelGalleryModel final : public Component, public ILevelsController {
public:
  static constexpr const char* kViewScene = "LevelsViewCanvas";
  static constexpr const char* kWindowsScene = "LevelsViewCanvasWindows";

  /// Covers the screen, and fades.
  Handle<ui::Image> alpha;

  void OnBackClick() override;
  void OnLevelClick(int pack, int level) override { GoToLevel(pack, level); }
  void OnPurchaseClick() override;

  void GoToLevel(int pack, int level);
  void RefreshLevelsIcon();
  /// Acts as a tap on the tournament's first level.
  void ForNemezis();
  /// The grants of the level purchases.
  void OpenAll();
  void OpenLocation(int loc);

  static int needCupsWithBoss(int pack);
  static int totalCups();
  static int totalStars();
  /// This level's state is news that opens the tournament.
  static bool opensTournament(int pack, int level, bool isComplete);
  /// The tournament is driven in its own truck until the player owns that; the player's choice is kept meanwhile.
  static void chooseTruckFor(int pack, int level);

private:
  void onEnable() override;
  void onStart() override { start(enterMap()); }
  void onDisable() override;
  Routine enterMap();
  void giveDefender();
  void finishLevelPurchase();
  void offerLevels(int pack);

  Handle<GalleryCanvasView> view;
  Handle<NewBuyLevels> _newBuyLevels;
};

} // namespace rivet
