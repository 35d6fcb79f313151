#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The title screen. A tap fades it out, to the comic or, once the race tutorial is done, to the map.
class MainPreloaderScript final : public Component {
public:
  /// Covers the screen and fades to black. Its parent's animator fades it in at first.
  Handle<ui::Image> image;
  /// The fade lasts a hundred frames for each unit.
  float shadeDt = 1;

  void LoadLocations() { startFade(); }
  void LoadComix() { startFade(); }
  void LoginFB();
  /// Only for a player who has logged in before.
  void LoginFb();
  void OnFBLogged(bool isLogged);

private:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void startFade();
  Routine fade();

  bool fading_ = false;
};

} // namespace rivet
