#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// Offers a video that brings a wrecked truck back, once a race. Every other way out of it is a final death.
class ReviveControllerForUI final : public Component {
public:
  Handle<Object> Window;
  Handle<ui::Button> _close, _video;
  Handle<ui::Label> Text_timer;
  Handle<ui::Image> Fill;
  /// In game time.
  float TimeToDie = 5;

  void StartWindow();
  void Close();
  void Click();

  /// "00:02:07" for 2.07 seconds.
  static std::string timerText(float seconds);

private:
  void onEnable() override;
  void onDisable() override;
  Routine countDown();
  Routine watchVideo();
  void endOffer();
  void answer(bool watched);

  RunningRoutine TimerCorut;
  bool awaitsAnswer_ = false;
};

} // namespace rivet
