#pragma once

#include "app/Tables.h"
#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "map/levels/LevelsInterfaces.h"

#include <array>

namespace rivet {

class CellContainer;
class LevelGalleryModel;

/// The scrolling landscape with its level cells. It sits on the content of the scroll view.
class GalleryCanvasView final : public Component, public ILevelsView {
public:
  /// The prize trucks that stand in the landscape. The unlocked looks carry a button.
  Handle<Object> previewPredatorLocked, previewPredatorUnLocked, previewDefenderLocked, previewDefenderUnLocked;
  /// Holds the picture of the player's truck, which stands on the active level.
  Handle<Object> playerTruck;
  Handle<LevelGalleryModel> model;
  Curve<float> IconAnimCurve;
  float animSpeed = 2;
  std::vector<Handle<Object>> objectForAnim;

  void Init(ILevelsController& cont) override;
  void SetActiveLevel(int pack, int level) override;
  void SetLevelState(int pack, int level, bool isLocked, bool isComplete, bool star, bool mission) override;
  void OnLevelClick(int pack, int level) override;
  void AutoScroll(int pack, int level) override;

  /// Null before `Init`.
  CellContainer* cell(int pack, int level) const;
  /// Its neighbours along the road, which runs from a boss on to the next location, and any other cell near it.
  std::vector<CellContainer*> cellsBeside(int pack, int level) const;
  /// The scroll that shows a cell, 0 to 1 for all but the outermost.
  float GetLevelIconPosition(int pack, int level) const;
  void showDefenderUnlocked(bool unlocked);
  /// Pulses the playable cells, for ever.
  Routine AnimateActiveCells();

private:
  void onCreate() override;
  void onLateUpdate() override;
  void bindPreview(Object& preview, std::string preferenceKey);
  void openTournament();
  /// Scrolls as little as it takes to bring the cell, and those beside it that fit too, between the frame's
  /// side columns, and then, while they stay there, so that as little as it can of the other cells lies under the
  /// frame's buttons, those of the side columns first. Where that leaves a cell under a side button, only the cell
  /// itself need stay between the columns.
  void keepClearOfTheFrame(const CellContainer& target, const std::vector<CellContainer*>& beside);
  /// A shift of the cells to the left, and how much of them the frame's buttons then hide.
  struct Rest {
    float shift = 0;
    float sideCovered = 0;
    float covered = 0;
  };
  /// Of the shifts to the left from `least` to `most`, the one that hides the least under the side buttons, then
  /// under all of them, nearest to `preferred`.
  Rest leastCoveredRest(float preferred, float least, float most) const;

  std::array<std::array<Handle<CellContainer>, kLevelsPerLocation + 1>, kLocationCount + 1> cells;
  ILevelsController* controller = nullptr;
  Handle<ui::ScrollView> scrollRect;
  Handle<CellContainer> truckCell_;
};

} // namespace rivet
