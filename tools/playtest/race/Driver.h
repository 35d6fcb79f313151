#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "playtest/race/Lookout.h"

#include <map>
#include <string_view>

namespace rivet {
class Car2DController;
class RaceManager;
class Terrain;
} // namespace rivet

namespace rivet::playtest {

enum class Skill { Skilled, Idle, Fire, Mash };

/// What the skilled driver plays for.
enum class Aim { Place, Mission };

/// "skilled", "idle", "fire" or "mash"; anything else throws Failure.
Skill skillNamed(std::string_view name);

/// Whether the driver ever leans the truck. One that does not cannot right it either.
bool leans(Skill skill);

/// Drives the player's truck by key events alone. The skilled one knows the track and reads the screen: it levels the
/// truck for its landings, flips when there is air for it and spends turbo and rockets on its aim. The idle one presses
/// nothing. The fire one only fires, whenever the launcher has a target; the mash one holds the turbo down as well.
/// These two show what a player wins without driving.
class Driver {
public:
  explicit Driver(Skill skill, Aim aim = Aim::Place) : skill_(skill), aim_(aim) {}

  /// Call it before each frame. Outside a running race it lets go of the keys.
  void act();
  void letGo();

private:
  enum class Tactic { Win, Hurry, Shoot, Ram };

  Tactic tacticFor(const RaceManager& race) const;
  void steer(Car2DController& truck, const Lookout::Landing& landing);
  bool wantsTurbo(const RaceManager& race, const Lookout& lookout, Tactic tactic);
  bool wantsRocket(const RaceManager& race, Tactic tactic) const;
  void hold(Key key, bool down);
  void fireAtWill(const RaceManager& race);

  Skill skill_;
  Aim aim_;
  Handle<Terrain> terrain_;
  std::map<Key, bool> held_;
  /// Counter-clockwise degrees of a flip that are still to be turned; 0 outside one.
  float flipLeft_ = 0;
  float lastAngle_ = 0;
};

} // namespace rivet::playtest
