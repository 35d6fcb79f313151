#pragma once

// What a screen's component derives from to be reached by the back key. EscQuitGame finds it among the live objects.
namespace rivet {

/// The race flow.
class BackKeyRace {
public:
  virtual void OnButtonStartClick() = 0;
  virtual void OnButtonPauseClick() = 0;

protected:
  ~BackKeyRace() = default;
};

/// Something that takes the key before it leads from the shop, the truck selection or the result back to the map.
class BackKeyPanel {
public:
  /// The order in which they are asked.
  enum class Rank { Wheel, CoinsAndFuel, Screen };

  virtual Rank backKeyRank() const = 0;
  /// Closes what it has open, if it is its job to. False passes the key on.
  virtual bool takeBackKey() = 0;

protected:
  ~BackKeyPanel() = default;
};

} // namespace rivet
