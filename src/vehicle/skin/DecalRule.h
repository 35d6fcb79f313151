#pragma once

namespace rivet {

/// How a truck's decal sprites are named. It belongs to the truck being drawn, not to the player's active truck,
/// because the showroom dresses all of them at once.
enum class DecalRule { None, Grouped, Predator, Defender, Rhino };

} // namespace rivet
