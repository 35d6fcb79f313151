#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class MenuView final : public Component {
public:
  Handle<ui::Button> btnPlay;
};

/// A plain menu whose one button leads to the map.
class MenuModel final : public Component {
public:
  Handle<MenuView> view;

  static void OnPlayClick();

private:
  void onStart() override;
};

} // namespace rivet
