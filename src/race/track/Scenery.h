#pragma once

#include <span>

namespace rivet {

class Object;
class Track;
struct Location;

/// Scatters the location's decorations and details along a track, the same way every time. It keeps clear of the
/// gates, of the hollows and of each x in `occupied`.
void scatterScenery(Object& parent, const Track& track, const Location& location, std::span<const float> occupied);

} // namespace rivet
