#pragma once

#include <cstdint>

namespace rivet {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Game time runs at `scale` times real time. Both are counted in frames, never read from the machine.
class Time {
public:
  /// 0 pauses game time and physics from the next frame on. Frames and real time go on.
  float scale = 1;

  /// The game seconds that this frame lasts. In real time every frame lasts `kFrameSeconds`.
  float delta() const { return delta_; }
  double now() const { return scaledFrames_ / kFramesPerSecond; }
  double realNow() const { return double(frame_) / kFramesPerSecond; }
  std::int64_t frame() const { return frame_; }

private:
  friend class World;
  void advance() {
    ++frame_;
    scaledFrames_ += scale;
    delta_ = scale * kFrameSeconds;
  }

  std::int64_t frame_ = 0;
  double scaledFrames_ = 0;
  float delta_ = kFrameSeconds;
};

} // namespace rivet
