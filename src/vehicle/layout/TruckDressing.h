#pragma once

namespace rivet {

class Object;
struct Car2DSkinerModule;
struct TruckLook;

/// The children that dressing a truck makes, for its template to give them bodies and colliders.
/// It also makes "Player", the hidden pilot, and "turboTransform", the flame point.
struct TruckParts {
  /// "Body0": damageable part 0, with the decal and the ram parts behind the front under it.
  Object& body;
  /// "Front1": damageable part 1, the nose, with the ram parts in front of the cut under it.
  Object& front;
  /// "RearWheel" and "FrontWheel".
  Object& rearWheel;
  Object& frontWheel;
};

/// Adds the sprites, and the `PlayerSkin` that the look asks for. They take the drawing orders 0 to 9.
TruckParts dressPlayerTruck(Object& root, const TruckLook& look);
TruckParts dressOpponent(Object& root, const TruckLook& look, Car2DSkinerModule& skin);

} // namespace rivet
