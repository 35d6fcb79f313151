/*
 * Prepares prices, truck data and the automatic purchase before the view's InitView runs.
 */
#include "garage/CarSelectNewController.h"

namespace rivet {

void CarSelectNewController::onStart() {
  AutoInit();
  UpdateInfo();
  CheckAutoBuy();
  markChosen(0);
  InitView();
}

void CarSelectNewController::CheckAutoBuy() { takePredator(false); }

} // namespace rivet
