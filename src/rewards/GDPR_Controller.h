#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// Asks whether adverts may be personalised. It waits, disabled, for the age gate.
class GDPR_Controller final : public Component {
public:
  /// Switching it on asks again.
  Handle<Object> _GdprWindow;
  Handle<ui::Button> _yesGdprBtn;
  Handle<ui::Button> _noGdprBtn;
  Handle<ui::Button> _link;
  /// Leaves the stored answer as it is, so it is not offered at the first start.
  Handle<ui::Button> btnClose;
  std::string URL;
  /// The scene's own background, which must not hide a screen that the window is opened over.
  Handle<Object> backdrop;

  void YesGDPR() { answer(true); }
  void NoGDPR() { answer(false); }
  void ShowWindow();
  void Link();

private:
  void onEnable() override;
  void hideWindow();
  void answer(bool allowed);
};

} // namespace rivet
