/*
 * Foresees a truck's flight and the ground ahead by sampling, without moving anything. A landing
 * is found by stepping the fall frame by frame until the truck meets a deck or the ground line.
 * Drops and holes are found by comparing ground heights a few units apart, and a hole is a drop
 * whose floor runs into a cliff before a second drop.
 */
#include "playtest/race/Lookout.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/GroundLine.h"

namespace rivet::playtest {
namespace {

/// Of the body over the ground, and half the wheelbase.
constexpr float kRideHeight = 2.2f;
constexpr float kHalfWheelbase = 1.8f;
constexpr float kSteepestLanding = 45;
constexpr float kWidestHole = 60;

/// The least length and height that make them.
constexpr Vec2 kDrop{3, 2.3f};
constexpr Vec2 kCliff{1.5f, 3};

} // namespace

Lookout::Landing Lookout::foreseeLanding(Vec2 position, Vec2 velocity) const {
  const float fromX = position.x;
  float seconds = 0;
  for (; position.y - kRideHeight > ground_.heightAt(position.x); seconds += kFrameSeconds) {
    // Decks count once the truck has almost stopped rising, so a bridge that it is still passing
    // on the way up is no landing. A level deck has its normal at 90 degrees, which gives a slope
    // of 0.
    if (const auto deck = velocity.y < 1 ? castRay(position, {0, -1}, kRideHeight, layers::kDeck) : std::nullopt)
      return {seconds, angleOf(deck->normal) - 90, false};
    velocity += physicsRules().gravity * kFrameSeconds;
    position += velocity * kFrameSeconds;
  }
  const float slope = ground_.angleBetween(position.x - kHalfWheelbase, position.x + kHalfWheelbase);
  // The search for the far wall begins up to 3.6 behind the landing point, but never behind the
  // start of the flight.
  return {seconds, std::clamp(slope, -kSteepestLanding, kSteepestLanding),
          facesCliff(std::max(fromX, position.x - 2 * kHalfWheelbase))};
}

std::optional<float> Lookout::distanceToDrop(float x, float reach) const {
  for (float ahead = 0; ahead < reach; ++ahead)
    if (dropsAt(x + ahead))
      return ahead;
  return std::nullopt;
}

std::optional<float> Lookout::distanceToHole(float x, float reach) const {
  for (float ahead = 0; ahead < reach; ++ahead)
    if (dropsAt(x + ahead) && facesCliff(x + ahead + kDrop.x))
      return ahead;
  return std::nullopt;
}

bool Lookout::dropsAt(float x) const { return ground_.heightAt(x) - ground_.heightAt(x + kDrop.x) > kDrop.y; }

bool Lookout::facesCliff(float x) const {
  // The floor of a hole does not climb before its wall does.
  for (float at = x; at < x + kWidestHole && ground_.heightAt(at) < ground_.heightAt(x) + kCliff.y; at += 0.5f) {
    if (ground_.heightAt(at + kCliff.x) - ground_.heightAt(at) > kCliff.y)
      return true;
    // Within the first 3 units a drop may still be the near edge of the same hole.
    if (at > x + kDrop.x && dropsAt(at))
      return false;
  }
  return false;
}

} // namespace rivet::playtest
