#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Animator;

/// Ties a window's animator to `Settings::OpenWindow`: the window closes on the first frame that the flag is clear.
class MapPanel final : public Component {
public:
  explicit MapPanel(Animator& animator);

  /// Raised when the cleared flag has closed it.
  Event<> closed;

  /// Sets the flag and the animator's "is_ON".
  void open();
  bool isOpen() const;

private:
  void onUpdate() override;

  Handle<Animator> animator_;
};

} // namespace rivet
