#pragma once

#include "engine/core/Component.h"

namespace rivet {

class MapUIView;

/// Makes a tap on its object close the panel that is open over the map.
class ControllerHideForTint final : public Component {
public:
  Handle<MapUIView> uiView;

private:
  void onEnable() override;
};

} // namespace rivet
