#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// Marks the image on its object for ChangeColorForBriffWindow.
class ChangeColorForBriffWindowTrigger final : public Component {
public:
  Handle<ui::Image> Images;

private:
  void onCreate() override;
};

/// Tints the marked images below it by the kind of the active level.
class ChangeColorForBriffWindow final : public Component {
public:
  Color ForLevel, ForArena, ForBoses;
  /// Kept for challenge races, whose briefing is not tinted.
  Color ForChelendg;

private:
  void onStart() override;
  void onUpdate() override;

  int packStart = 0;
  int levelStart = 0;
  std::vector<Handle<ChangeColorForBriffWindowTrigger>> Images;
  int CountsList = 0;
};

} // namespace rivet
