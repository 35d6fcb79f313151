/*
 * Fills a row of stars up to the chosen one and turns the result into an answer for RateUs. A star
 * reports to its window through rateWindow, either when its toggle changes or when the pointer
 * moves over it. The window relights the row and then updates the rate button from the first star.
 */
#include "rewards/prompts/RateUsDoubleWindow.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "rewards/RateUs.h"
#include "services/AnalyticsManager.h"
#include "services/Links.h"
#include "services/SendMail.h"

namespace rivet {

void RateUsPointers::onStart() {
  if (!toggle)
    toggle = object().get<ui::Toggle>();
  toggle->onChanged.add(this, [this](bool) { rateWindow->OnStartSelect(*this); });
  lastPointer_ = input().pointer();
}

void RateUsPointers::onUpdate() {
  const Vec2 pointer = input().pointer();
  // The position is stored on every frame, but only a pointer that has moved can choose. One
  // resting on a star leaves the row alone.
  if (std::exchange(lastPointer_, pointer) != pointer && ui::controlAt(ui::fromPixel(pointer)) == toggle.get())
    rateWindow->OnStartSelect(*this);
}

void RateUsDoubleWindow::Show() { spawn(kTemplate); }

void RateUsDoubleWindow::onEnable() {
  for (const auto& star : stars)
    star->rateWindow = this;
  checkRateButton();
}

void RateUsDoubleWindow::OnStartSelect(const RateUsPointers& chosen) {
  bool lit = true;
  for (const auto& star : stars) {
    star->toggle->setOn(lit);
    // The chosen star is itself still lit; those after it go out. With the third of five chosen,
    // the row becomes on, on, on, off, off.
    lit = lit && star != &chosen;
  }
  checkRateButton();
}

void RateUsDoubleWindow::checkRateButton() {
  // Stars are lit from the front without gaps, so the first one tells whether any is chosen. The
  // list must not be empty.
  const bool chosen = stars.front()->toggle->isOn();
  btnRate->setInteractable(chosen);
  btnRate->object().child("Art/Trans")->get<ui::Image>()->color.a = chosen ? 0 : 0.5f;
}

void RateUsDoubleWindow::RateYes() {
  const auto count = std::ranges::count_if(stars, [](const auto& star) { return star->toggle->isOn(); });
  AnalyticsManager::LogEvent("rate", "rate", std::to_string(count));
  RateUs::recordAnswer(true);
  openLink(RateUs::r_url());
}

void RateUsDoubleWindow::RateNo() { RateUs::recordAnswer(true); }

void RateUsDoubleWindow::RateLater() { RateUs::recordAnswer(false); }

void RateUsDoubleWindow::SendEmail() {
  RateUs::recordAnswer(true);
  SendMail::EmailUs("Rivetmaw/Suggestion", "");
}

void RateUsDoubleWindow::Close() { object().destroy(); }

} // namespace rivet
