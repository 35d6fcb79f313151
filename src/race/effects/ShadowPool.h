#pragma once

#include "race/effects/PoolBase.h"

#include <optional>

namespace rivet {

class SpriteRenderer;

/// Makes its object cast a shadow on the ground whenever it is switched on. Added by `ShadowPool::Add`.
class Shadow : public Component {
public:
  float size = 0;
  /// Empty when the pool had none to spare.
  Handle<Object> shadow;

private:
  void onEnable() override { start(checkEnabled()); }
  Routine checkEnabled();
};

/// A fixed stock of shadows, each laid on the ground below its caster every frame.
class ShadowPool : public PoolBase {
public:
  static ShadowPool& instance();

  static void Add(Object& caster, float size);
  static void StartShadows() { instance().isStarted = true; }
  // These take the shadow for good from some of the casters registered so far.
  static void DisableHighObjects(float maxHeight);
  static void DisableSizeLess(float minSize);

  /// Null when all are in use.
  Object* CastShadow(Object& caster, float size);

private:
  struct ShadowObject {
    explicit ShadowObject(Object& pooled);
    void Enable();
    void Disable();
    void layOnGround();

    Handle<Object> transform;
    Handle<Object> shadow;
    Handle<SpriteRenderer> sprite;
    bool active = false;
    float size = 1;
    /// Where the caster was when the ground was last found. Most casters never move, and then cost no rays.
    std::optional<Vec2> laidFrom;
  };

  void Init(int count);
  Object* GetShadow() { return GetObject("Shadow"); }
  void dropCasters(const std::function<bool(Shadow&)>& unwanted);
  void onUpdate() override;

  std::vector<Handle<Shadow>> allObjects;
  std::vector<ShadowObject> objectsWithShadow;
  std::vector<ShadowObject> shadowStack;
  bool isStarted = false;
};

} // namespace rivet
