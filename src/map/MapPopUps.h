#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace rivet {

/// The windows that the map opens by itself take turns: one at a time, in the order of `Turn`, each once the one
/// before has closed. It sits on the map's frame; without one, as on other screens, a window opens at once.
class MapPopUps final : public Component {
public:
  /// Which of two saves to play on, since it decides all the rest; what a race has just earned or cost, the screen
  /// that a challenge race returns to, then what the day brings.
  enum class Turn { Cloud, Notice, DefeatOffer, Challenges, Fortune, Rating, DailyBonus };
  /// Opens its window, if it still has a reason to, and gives back an object that is live for as long as the window
  /// is open. A window that holds the map's window flag while it is open may give back none.
  using Opener = std::function<Handle<Object>()>;

  static MapPopUps* instance();
  static void request(Turn turn, Opener open);
  /// The rating prompt, when its turn comes and it is still due.
  static void requestRating();

private:
  struct Request {
    Turn turn;
    Opener open;
  };

  void onCreate() override;
  void onUpdate() override;
  bool waiting() const;

  std::vector<Request> pending_;
  Handle<Object> open_;
  /// When the map came up, in real time: the requests of its first frames are all in before the first opens.
  double start_ = 0;
};

} // namespace rivet
