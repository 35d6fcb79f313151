#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class LevelGalleryModel;

/// The button of the tournament's notice that leads straight to its first briefing.
class FORNEMEZIS final : public Component {
public:
  Handle<LevelGalleryModel> LGM;
  Handle<ui::Button> POEHALI;
  /// Hidden after the tap.
  Handle<Object> Parent;

private:
  void onEnable() override { start(bindButton()); }
  void onDisable() override;
  Routine bindButton();
  Routine go();
};

} // namespace rivet
