#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Hides a seasonal decoration once the event is over.
class EventGameObjectOff final : public Component {
public:
  /// Its own object when unset.
  Handle<Object> off;

private:
  void onEnable() override;
};

} // namespace rivet
