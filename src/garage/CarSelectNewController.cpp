#include "garage/CarSelectNewController.h"

namespace rivet {

void CarSelectNewController::onStart() {}

} // namespace rivet
