#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Shows the publisher's logo and the studio's, while the services start, and goes on to the title.
class SplashManager final : public Component {
public:
  /// How long each logo has for its own animation.
  static constexpr float kLogoSeconds = 1.4f;

  Handle<Object> LogoDovavuvuruvez;
  Handle<Object> LogoVelbrin;

  void ShowVelbrinLogo();
  void LoadMenu();

private:
  void onCreate() override;
  void onStart() override { start(showLogos()); }
  Routine showLogos();
};

} // namespace rivet
