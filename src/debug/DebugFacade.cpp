#include "debug/DebugFacade.h"

#include "app/Singleton.h"

namespace rivet {

DebugFacade& DebugFacade::instance() { return lastingInstance<DebugFacade>("_debug panel"); }

bool DebugFacade::Init() { return instance().running(); }

bool DebugFacade::isDebug() { return current<DebugFacade>() && current<DebugFacade>()->shown_; }

} // namespace rivet
