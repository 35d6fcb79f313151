#pragma once

#include "app/Tables.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <array>

namespace rivet {

class ClipPlayer;

/// The loading scene's view of the active location. GameManagerBase decides when it ends.
class Preloader final : public Component {
public:
  /// Each location's title and picture, at its number less one.
  std::array<Handle<Object>, kLocationCount> titles;
  std::array<Handle<Object>, kLocationCount> carsSprites;
  /// Its text holds a "*" where the number goes.
  Handle<ui::Label> levelLabel;
  Handle<ClipPlayer> PackLabelAnim;
  std::array<Handle<Object>, 3> dots;

  void SetPreloader(int pack);

private:
  void onCreate() override;
  void onStart() override;
  Routine showDots();
  void showLevelNumber();
};

} // namespace rivet
