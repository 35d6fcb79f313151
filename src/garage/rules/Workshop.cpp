#include "garage/rules/Workshop.h"

namespace rivet {

bool Workshop::upgrade(UpgradeLine) { return false; }
const char* Workshop::decalSound() const { return ""; }

} // namespace rivet
