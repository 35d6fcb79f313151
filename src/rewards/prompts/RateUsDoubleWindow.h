#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace rivet {

class RateUsDoubleWindow;

/// One star of the rating prompt. Pointing at it is enough to choose it.
class RateUsPointers final : public Component {
public:
  Handle<ui::Toggle> toggle;
  Handle<RateUsDoubleWindow> rateWindow;

private:
  void onStart() override;
  void onUpdate() override;

  Vec2 lastPointer_{};
};

/// The rating prompt, made for each showing.
class RateUsDoubleWindow final : public Component {
public:
  static constexpr const char* kTemplate = "pane_rate_us";

  Handle<ui::Button> btnRate;
  std::vector<Handle<RateUsPointers>> stars;

  static void Show();
  void OnStartSelect(const RateUsPointers& chosen);

  void RateYes();
  void RateNo();
  void RateLater();
  void SendEmail();
  void Close();

private:
  void onEnable() override;
  void checkRateButton();
};

} // namespace rivet
