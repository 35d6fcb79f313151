#pragma once

#include "engine/core/Layer.h"

namespace rivet {

namespace tags {
/// The root of the player's truck.
inline constexpr const char* kCarMain = "CarMain";
/// Its solid parts: body, ram and wheels.
inline constexpr const char* kCarMainChild = "CarMainChild";
/// The root of an opponent, and its solid parts.
inline constexpr const char* kCarEnemy = "CarEnemy";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kFinish = "Finish";
inline constexpr const char* kObjectsHard = "Objects_Hard";
inline constexpr const char* kObjectsMedium = "Objects_Medium";
inline constexpr const char* kUntagged = "Untagged";

inline bool isPlayerTruck(std::string_view tag) { return tag == kCarMain || tag == kCarMainChild; }
} // namespace tags

/// An object has one layer, so besides its solid parts a truck carries untagged triggers that show it to the props
/// which look for kCar, kWheel or kWheels.
namespace layers {
/// Props, unless they are on one of the layers below.
inline const Layer kDefault;
inline const Layer kGround{"Ground"};
/// The solid parts of the player's truck.
inline const Layer kMainCar{"MainCar"};
/// The solid parts of the opponents, who pass through one another.
inline const Layer kEnemyCar{"EnemyCar"};
/// A trigger on the body of every truck; also the loose wheels of a wreck.
inline const Layer kCar{"Car"};
/// Triggers on every wheel.
inline const Layer kWheel{"Wheel"};
inline const Layer kWheels{"Wheels"};
/// The player's ram, which meets opponents and props but does not dig into the ground.
inline const Layer kRam{"Ram"};
inline const Layer kRocket{"Rocket"};
/// Parts of props that only the trucks' bodies and wheels meet: what they drive on, and what strikes at them.
inline const Layer kDeck{"Deck"};
inline const Layer kTrap{"Trap"};
/// Triggers that trucks stay in for long. Each meets only what it acts on, which spares the physics all other pairs.
inline const Layer kPickup{"Pickup"};
inline const Layer kWater{"Water"};
inline const Layer kTruckSensor{"TruckSensor"};
/// Wreckage, which only the ground stops.
inline const Layer kDeadCar{"DeadCar"};
/// Meets nothing at all.
inline const Layer kNonCollision{"NonCollision"};
} // namespace layers

} // namespace rivet
