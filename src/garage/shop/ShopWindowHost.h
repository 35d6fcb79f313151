#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace rivet {

class ShopWindowModel;

/// Opens the coins-and-fuel window over a screen, and loads its scene on first use.
///
///     object().getOrAdd<ShopWindowHost>().open(true, [this] { refresh(); });
class ShopWindowHost final : public Component {
public:
  static constexpr const char* kScene = "ShopCanvasWindow";

  /// Null until the window has first opened.
  std::unique_ptr<ShopWindowModel> shopWindowModel;

  ShopWindowHost();
  ~ShopWindowHost() override;

  /// `onChange` runs after a purchase or a video, and when the close button is pressed.
  void open(bool isCoins, Action onChange = {});

private:
  Routine loadAndOpen(bool isCoins, Action onChange);

  RunningRoutine opening_;
};

} // namespace rivet
