#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "race/track/Props.h"

/// What the builders of the props share. docs/props.md describes every prop.
namespace rivet::props {

// Props are drawn behind the trucks. Those from the location's atlas and those from the shared one have orders of
// their own, so that each group is one draw call.
inline constexpr int kLocalBackOrder = -40;
inline constexpr int kBackOrder = -30;
inline constexpr int kMovingOrder = -29;
inline constexpr int kFrontOrder = -28;
inline constexpr int kPickupOrder = -27;
inline constexpr int kLocalOrder = -20;

/// A parameter that must be above 0.
float positive(const PropSite& site, std::string_view key, float fallback);

Object& addTrigger(Object& parent, Vec2 size, Vec2 centre);
/// From `lead` before the parent up to it, and too tall to jump over or to pass under.
Object& addApproach(Object& parent, float lead);

/// A child with a body and a picture.
PhysicsBody& addBody(Object& parent, std::string_view sprite, Vec2 position, int order, BodyKind kind, float mass = 1);

/// Makes the object something to drive on. It is solid from above only, so nothing is ever caught under it.
void makeDeck(Object& object, std::vector<Vec2> surface);

/// Stretches a picture sideways, to run from `left` to `right`.
SpriteRenderer& stretch(SpriteRenderer& picture, float left, float right);

/// The striped housing that a trap works from, lifted clear of the ground's crust.
void addHousing(Object& parent);

/// A chain from a point of the parent upwards.
void addChain(Object& parent, Vec2 foot, float length);

/// Reads config/obstacles.toml strictly, as the props' registration does: a fault throws ContentError with its line.
void readObstacleFile(const DataNode& file);

/// Makes the object break like the entry of that name in config/obstacles.toml.
void makeBreakable(Object& object, std::string_view like);

} // namespace rivet::props
