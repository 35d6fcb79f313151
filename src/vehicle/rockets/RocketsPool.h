#pragma once

#include "engine/core/Component.h"

namespace rivet {

class PhysicsBody;
class RocketScript;
class SpriteRenderer;

/// A stock of rockets that belongs to no truck.
class RocketsPool final : public Component {
public:
  float FlyTime = 10;
  float AngularSpeed = 1;
  float Speed = 100;
  std::string SpriteName = "game_rocket1";
  float Damage = 50;
  std::vector<Handle<RocketScript>> Storage;
  bool Inited = false;

  static RocketsPool& instance();
  static void SetSprite(std::string_view name, SpriteRenderer* sprite);

  void Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, std::string _spriteName);
  void AddItemToStorage(int _count);
  void UpdateModuleValues(float dmg, std::string name);
  /// The first that is not in flight, or null.
  PhysicsBody* GetRocket() const;
  std::vector<PhysicsBody*> GetRockets() const;
};

} // namespace rivet
