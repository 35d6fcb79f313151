#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Renderer;

/// Tells when the first renderer at or below its object comes into or goes out of the cameras' view. The notices
/// come in `Phase::Present`, whether or not a picture is drawn; `hidden` also when the object is switched off.
class VisibilityWatcher : public Component {
public:
  Event<> shown;
  Event<> hidden;

  bool visible() const { return visible_; }

private:
  void onEnable() override;
  void onDisable() override;
  void set(bool visible);

  Handle<Renderer> renderer_;
  bool visible_ = false;
};

} // namespace rivet
