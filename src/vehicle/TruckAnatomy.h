#pragma once

#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// The objects at or below a truck's root that have a solid circle and a body of their own.
Objects wheelsOf(Object& truck);
Bodies wheelBodiesOf(Object& truck);
/// The main body first, then the wheels and the hubs. Rockets do not count.
Bodies bodiesOf(Object& truck);

} // namespace rivet
