#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Animator;

/// Hides an object once its closing animation has played.
class OffObjAfterAnim final : public Component {
public:
  Handle<Animator> anim;
  Handle<Object> G_O;

  void Deativator(std::string_view NameState);

private:
  Routine hideWhenFinished();
};

} // namespace rivet
