#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace rivet {

/// A pickup's flash: a beam opens, particles rain down it, and it closes again.
class BoostEffect : public Component {
public:
  /// Of all three phases together.
  float _Time = 1;
  /// Its scale is its size in units.
  Handle<Object> _Line;
  int ParticlesNumber = 5;
  float Speed = 1;
  /// Must have been made by a builder, to be copied.
  Handle<Object> _Particle;

private:
  void onCreate() override;
  void onEnable() override { start(play()); }
  Routine play();
  Routine phase(std::optional<Vec2> lineScale, bool raining);
  void scatter(Object& particle, float height) const;
  void rain() const;

  std::vector<Handle<Object>> Particles;
  Vec2 lineMaxScale{};
  Vec2 lineMinScale{};
};

} // namespace rivet
