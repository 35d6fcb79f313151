#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Animator;

/// Says that no rewarded video can be shown. There is one open at most, and it holds the shared window flag.
class NoVideoAvailable final : public Component {
public:
  Handle<Object> content;
  Handle<Animator> anim;

  /// Lets game time run, so a caller that was paused must pause again in `onClosed`. An open popup is kept and
  /// takes the new action; one that is on its way out is not.
  static void Show(Action onClosed = {});
  static bool isOpen();
  void Close();

private:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  bool isTheOpenOne() const;

  Action Callback;
};

} // namespace rivet
