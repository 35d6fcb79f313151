#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Fwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rivet {

/// A wheel of equal sectors that comes to rest on one drawn by weight. It knows nothing of prizes.
class FortuneBase : public Component {
public:
  /// Free turning raises neither.
  Event<> OnSpinStarted;
  Event<int> OnSpinEnded;

  Handle<Object> wheelTransform;
  /// One for each sector.
  std::vector<std::uint8_t> weight;
  /// The part of a spin's angle that is turned after each part of its time.
  Curve<float> SpinCurve{{0, 0}, {1, 1, Ease::Out}};
  /// The wheel's angle when the pointer is on the line between sectors 0 and 1.
  float ZeroSectorAngle = 0;
  /// How far from a sector's middle a flung or direct spin may stop, in half sectors.
  float omission = 0;
  /// Of free turning, in hundredths of a degree a frame.
  float startSpeed = 20;

  bool UseFixedParams = true;
  float FixedSpinTime = 5;
  int FixedCircles = 1;

  float minTouchRadius = 0.1f;
  /// Degrees that a release must have moved to count as a fling.
  float ignoreMoveLessThan = 1;

  /// The owner's lock.
  bool canSpin = true;

  virtual int getRandomSector();
  /// -1 when no sector has weight.
  float totalWeight() const;

  void DoSpin();
  /// Turns freely until `SetIsFakeSpining(false)`, then eases onto a drawn sector.
  void DoFakeSpin();
  /// Ends a spin at once, on the sector that it is heading for or else on a newly drawn one.
  void stopNow();

  void TouchBegin(const ui::Pointer& pointer);
  void TouchMove(const ui::Pointer& pointer);
  void TouchEnd(const ui::Pointer& pointer);

  bool isSpinning() const { return spinning; }
  bool isDraging() const { return draging; }
  void SetIsDraging(bool value) { draging = value; }
  bool isFakeSpining() const { return turningFreely_; }
  void SetIsFakeSpining(bool value) { turningFreely_ = value; }
  bool isIdle() const { return canSpin && !spinning && !draging; }
  float CurrentAngle() const;
  void SetCurrentAngle(float degrees);

private:
  Vec2 fromCentre(Vec2 point) const;
  float angleTo(int sector, float halfSectorsOff) const;
  float jitter() const;
  Routine turnFreely();
  Routine spin(int sector, float angle, float seconds);
  void SpinEnd(int sector);

  bool spinning = false;
  bool draging = false;
  bool turningFreely_ = false;
  /// Where the running spin will stop; nothing during free turning.
  std::optional<int> heading_;
  float tempAngle = 0;
};

} // namespace rivet
