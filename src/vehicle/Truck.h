#pragma once

#include "engine/physics/Contact.h"
#include "vehicle/modules/Car2DEngineModuleBase.h"
#include "vehicle/modules/Car2DGhostModuleBase.h"
#include "vehicle/modules/Car2DHealthModuleBase.h"
#include "vehicle/modules/Car2DPowerModuleBase.h"
#include "vehicle/modules/Car2DSuspensionModuleBase.h"
#include "vehicle/modules/Car2DWeaponModuleBase.h"

namespace rivet {

struct SurfaceMaterial;

/// What the player's truck and the opponents share. It sits on the truck's root object, beside the main body.
class Truck : public Component, public ContactListener {
public:
  struct Wheel {
    Handle<PhysicsBody> _wheel;
    /// Frames for which it still counts as on the ground.
    int CollNum = 0;
    /// Where it last touched the ground; zero after it touched anything else.
    Vec2 Point{};
    std::shared_ptr<SurfaceMaterial> material;
    /// The blur stage, 0 to 2.
    int WheelSpeedType = 0;
    Handle<SpriteRenderer> _sprite;
    float MaxFriction = 0;

    float AngularVel() const;
    SpriteRenderer* WheelSprite() const { return _sprite; }
    void SetPoint(const Contact& coll, bool wheel);
    bool onGround() const { return CollNum > 0; }
  };

  float maxVelocityX = 70;
  Vec2 currentVelocity{};
  Car2DEngineModuleBase EngineModule;
  Car2DSuspensionModuleBase SuspensionModule;
  Car2DHealthModuleBase HealthModule;
  Car2DGhostModuleBase GhostModule;
  Car2DWeaponModuleBase WeaponModule;
  std::vector<Wheel> Wheels;

  /// While false the truck does not drive, turn or fire, and takes no damage.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  const Bodies& WheelsRigitbodies();
  Objects WheelsTransforms() const;
  /// The damageable parts: the object of the body's sprite and that of the polygon collider. They may be one.
  Objects BodyObjects();
  /// The main body, the wheels and the hubs.
  Bodies BodyRegitBodyes() const;
  /// The box round the body and the wheels as drawn, in the world, without smoke, flames or fired rockets.
  Rect drawnBounds();
  /// The pilot, or null.
  Object* Player();

  /// Shares the impulse out over all its bodies, so that it moves without turning.
  void shove(Vec2 impulse);

  /// One frame of a turbo's flame.
  static void showFlame(const Object& nozzle, bool dragonFire = false);

protected:
  virtual Car2DPowerModuleBase& turbo() = 0;
  virtual SpriteRenderer* bodySprite() = 0;

  PhysicsBody& body() const;
  /// The flame point, which is made if the template has none.
  Object& FindTurbo();
  /// Call it once the wheels have their last material.
  void addWheelRecords();
  /// Brings each wheel's ground count, grip and blur stage up to date.
  void updateWheels();
  void limitSpeed();

  static constexpr float kFlameSeconds = 0.1f;
  static Vec2 scatteredFlamePoint(const Object& nozzle);
  /// False for a contact too soft to make any.
  bool throwSparks(const Contact& contact, int sparksPerPoint);
  void showExplosion();
  /// The name of a sound, picked at random.
  static std::string pilotCry();
  void throwWheels();
  void ejectPilot(Vec2 force);

private:
  bool _enabled = false;
  Bodies wheelsrigitbodyes;
  Bodies allBodies;
  Handle<Object> player;
};

} // namespace rivet
