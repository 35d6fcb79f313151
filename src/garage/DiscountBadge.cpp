/*
 * Shows the discount on an unowned truck's card and refreshes its countdown on every update until
 * the time runs out.
 */
#include "garage/DiscountBadge.h"

#include "engine/core/Object.h"
#include "engine/storage/Dates.h"
#include "engine/text/Translations.h"
#include "engine/ui/Label.h"
#include "garage/rules/Goods.h"
#include "rewards/Fortune.h"

namespace rivet {

void DiscountBadge::showFor(int truck) {
  object().setActive(!ownsTruck(truck) && Fortune::DiscountCarsIsAvailable());
  caption->setText(translate("DISCOUNT") + " 20%");
}

void DiscountBadge::onUpdate() {
  const int seconds = Fortune::DiscountCarsSecondsAvailable();
  CarDiscountText->setText(formatSeconds(seconds, "HH:mm:ss"));
  // Zero seconds still shows; only a negative count hides the badge and tells the listeners.
  if (seconds < 0) {
    object().setActive(false);
    expired();
  }
}

} // namespace rivet
