#include "garage/shop/PremiumShopController.h"

namespace rivet {

void PremiumShopController::Show(MapUIView*, bool) {}
void PremiumShopController::onCreate() {}
void PremiumShopController::onUpdate() {}

} // namespace rivet
