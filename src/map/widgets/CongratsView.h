#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Animator;

/// A pop-up that is made for one piece of good news and goes when it is closed.
class CongratsView final : public Component {
public:
  Handle<Animator> Anim;

  void hide();
};

} // namespace rivet
