#include "garage/InAppManager.h"

#include "app/Singleton.h"

namespace rivet {

InAppManager& InAppManager::instance() { return lastingInstance<InAppManager>("_InAppManager"); }

void InAppManager::InitPurchases() {}

} // namespace rivet
