#pragma once

namespace rivet {

class Car2DController;

/// Makes a truck on show jump for joy.
void hop(Car2DController& truck);

} // namespace rivet
