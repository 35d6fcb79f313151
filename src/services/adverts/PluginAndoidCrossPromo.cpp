#include "services/adverts/PluginAndoidCrossPromo.h"

#include "app/Singleton.h"

namespace rivet {

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() { return lastingInstance<PluginAndoidCrossPromo>("_Cross"); }

void PluginAndoidCrossPromo::Init(const std::string&, const std::string&) {}

} // namespace rivet
