#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Moves its object down from where it stands, rests, and comes up again, for ever.
class MOVEDOWNUP : public Component {
public:
  /// The height of the stroke.
  float MaxPoY = 0;
  /// Seconds of rest at the bottom.
  float zatrimka = 0;
  /// Units a frame.
  float speed = 1;

private:
  void onEnable() override;
  void onDisable() override;
  Routine bob();
  void move(float by);

  float yTempMax = 0;
  float yTempMin = 0;
  RunningRoutine corut;
};

/// Keeps its object at the local position of another.
class PositionRecovery : public Component {
public:
  Handle<Object> Obj;

private:
  void onLateUpdate() override { object().setLocalPosition(Obj->localPosition()); }
};

/// Base of the triggers that change an object once, over some time.
class TargetChange : public Component, public ContactListener {
public:
  LayerMask CollideLayers;
  Handle<Object> Target;
  /// From where the target starts.
  Vec2 FinishPos{};
  float _Time = 1;
  /// The target stops colliding when the change begins.
  bool DisableLayer = false;
  /// Set when a change ends. Until then every entry begins another.
  bool isChanged = false;

protected:
  /// Calls `apply` every frame with the share of `_Time` that has passed.
  Routine approach(std::function<void(float)> apply);

  Vec2 _finish{};

private:
  virtual Routine change() = 0;
  void onStart() override { _finish = Target->position() + FinishPos; }
  void onTriggerBegin(Collider& other) override;
  Routine changeToEnd();
};

/// Slides the target by `FinishPos`, easing out.
class TransformChanging : public TargetChange {
public:
  enum class enSound { none, col_cars, col_metal, col_stone, col_wood, appear_2 };

  enSound StartSound = enSound::none;

private:
  Routine change() override;
};

/// Adds 0.2 to the target's scale for `_Time` frames.
class Appear : public TargetChange {
private:
  Routine change() override;
};

/// Eases the target's scale to its starting position in the world plus `FinishPos`.
class Appear1 : public TargetChange {
private:
  Routine change() override;
};

} // namespace rivet
