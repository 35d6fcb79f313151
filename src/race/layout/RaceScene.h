#pragma once

namespace rivet {

class Object;
class Track;
struct Location;

/// The camera, the effects, the ground and all that stands on it.
void buildCourse(Object& scene, const Track& track, const Location& location);

/// Everything that a race needs in its scene. Each file "tracks/L_N.toml" is registered as the scene "L_N" with it.
void buildRaceScene(Object& scene, const Track& track, const Location& location);

} // namespace rivet
