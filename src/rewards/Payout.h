#pragma once

#include <string>

namespace rivet {

class MapUIView;

// A prize goes into the balance, and the frame's counter, if there is a frame, counts up to it. Save afterwards,
// once the reason for the prize is on record too.
void payCoins(int coins, MapUIView* frame);
void payFuel(int units, MapUIView* frame);

/// The wait for a reward as "05:09:30". The hours go past a day.
std::string countdownText(double seconds);

} // namespace rivet
