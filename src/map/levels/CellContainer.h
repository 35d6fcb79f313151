#pragma once

#include "engine/ui/Fwd.h"
#include "engine/ui/Widget.h"

namespace rivet {

/// One level on the map.
class CellContainer final : public ui::Control {
public:
  enum class packInGallery { _1 = 1, _2, _3, _4, _5, _6 };
  enum class levelInPack { _1 = 1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13 };

  packInGallery packNumber = packInGallery::_1;
  levelInPack levelNumber = levelInPack::_1;
  /// `active` marks a level that is open and not yet won.
  Handle<Object> opened, locked, active, complete, star, cup;
  /// The arrow within `active`, which makes way for the player's truck.
  Handle<Object> marker;
  /// A friend who has got this far.
  Handle<ui::RawImage> avatarFB;
  /// Its own object when unset.
  Handle<Object> scaleTarget;
  Vec2 pressedScale{1.1f, 1.1f};
  float scaleDuration = 0.05f;

  int Pack() const { return int(packNumber); }
  int Level() const { return int(levelNumber); }
  void Init(std::function<void(int pack, int level)> onClick) { click = std::move(onClick); }
  void SetActive(bool isActive);
  void SetState(bool isLocked, bool isComplete, bool hasStar, bool hasCup);
  void OnPress(bool isPressed);
  std::vector<Handle<Object>> ObjectsForAnimation() const { return {opened, active}; }

  void pressed(const ui::Pointer& pointer) override;
  void released(const ui::Pointer& pointer) override;

private:
  void onCreate() override;

  std::function<void(int, int)> click;
  float avatarDefaultPositionY = -1000;
  float posX = 0;
  Vec2 mScale{1, 1};
  RunningRoutine scaling_;
};

} // namespace rivet
