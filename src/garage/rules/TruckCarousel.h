#pragma once

#include <vector>

namespace rivet {

/// Goes round the trucks that the player owns, for the arrows of the briefing and of the garage.
class TruckCarousel {
public:
  /// Lists them anew and turns to the active one. With a truck that is not the player's it stays where it was.
  void restock();
  bool offersChoice() const { return idBoundsCars.size() > 1; }
  /// Makes the previous (-1) or the next (1) truck the player's choice.
  void turn(int direction);

private:
  std::vector<int> idBoundsCars;
  int numberElement = 0;
};

} // namespace rivet
