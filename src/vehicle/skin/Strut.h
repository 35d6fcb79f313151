#pragma once

#include "engine/core/Component.h"

namespace rivet {

class SpriteRenderer;

/// Turns and stretches its object so that it reaches a wheel's hub: this is what shows the suspension at work.
/// The object's sprite points right from its pivot.
class Strut final : public Component {
public:
  Strut(Object& wheel, float drawnLength);

  /// A skin knows only one absorber; the other shows whatever that one does.
  void mirror(SpriteRenderer& twin);
  void reachWheel();

private:
  void onLateUpdate() override;

  Handle<Object> wheel_;
  Handle<SpriteRenderer> twin_, own_;
  float drawnLength_;
};

} // namespace rivet
