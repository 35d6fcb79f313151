#pragma once

namespace rivet {

class Object;

/// The hint that a trigger of the tutorial track asks for.
enum class TutorialType { balance, nitro, rocket };

/// How a bonus message moves.
enum class AnimStyle { BonusMessageAnim, BonusMessageAnim2 };

/// How far up from the bottom of the screen the display's thumb buttons reach, in layout units, as they are laid out.
inline constexpr float kControlsReach = 156;

/// How many times as large as laid out the race's controls are on this screen. From 4:3 to the widest that is 1; a
/// narrower screen, whose layout units shrink with its width, makes them grow with its height, so that they keep the
/// share of its shorter side that a thumb needs, for as long as four of them fit across with room between the pairs.
float thumbScale();
/// How far up the thumb buttons reach on this screen, in layout units. The camera keeps the rivals near the player
/// above them.
inline float controlsReach() { return kControlsReach * thumbScale(); }

/// What the race asks of its interface, beyond raising events. A component of the template "CanvasHUD" provides
/// it, and is called as soon as that is spawned, before its own start.
class RaceDisplay {
public:
  /// Gives the truck a "NumberCarPosition" label that follows it.
  virtual void addPlaceLabel(Object& truck) = 0;
  /// The truck is dead and hidden. The offer sets `TakeRevive`, and then runs `show` or calls `OnDie` again.
  virtual void offerRevive() = 0;
  /// Books the race that has just ended.
  virtual void CalculateResult() = 0;

protected:
  ~RaceDisplay() = default;
};

/// Whether the active level is the first one, and its hints have not all been seen.
bool isTutorialRace();

} // namespace rivet
