#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <array>

namespace rivet {

/// A small result panel, the template "ResultView": a star for first place, one for the mission, and the coins
/// counted up. It does nothing until its routine is started, which a component on another object must do.
class ResultView final : public Component {
public:
  std::array<Handle<Object>, 3> stars, particles;
  std::array<Handle<ui::Label>, 3> starsCoins;
  Handle<ui::Label> collectedCoins, headBounty, total;
  int countSteps = 50;

  Routine ShowResultView(bool first, bool missionWin, int firstPlaceCoins, int missionCoins, int collCoins,
                         int enemiesCoins);
  Routine SetStars(int star, int coins);
  Routine SetCoins(int prev, int target, Handle<ui::Label> label, Color colour);

private:
  /// A star that pays is celebrated, and counted onto the total; any other is only shown or hidden.
  Routine award(int star, bool won, int coins, int totalBefore);
};

} // namespace rivet
