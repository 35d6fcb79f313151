#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Gives the button on its object the click sound. Add it after the button's `action` is bound.
class PushBtn final : public Component {
public:
  static void OnClick();

private:
  void onCreate() override;
};

} // namespace rivet
