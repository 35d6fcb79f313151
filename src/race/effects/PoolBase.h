#pragma once

#include "engine/core/Object.h"

#include <map>

namespace rivet {

/// Keeps copies of templates by name. A copy is free exactly while it is switched off, and none is ever destroyed.
class PoolBase : public Component {
public:
  using Instances = std::vector<Handle<Object>>;

  struct PoollClass {
    std::string Key;
    Instances Value;
  };

  Handle<Object> poolObject;
  std::map<std::string, Instances, std::less<>> objects;
  /// The stock that a pool was authored with.
  std::vector<PoollClass> ClassObjects;

  void CreatePool(Object& root);
  void Add(std::string_view objectName, int count);

  // These register a new copy, switched off. They give null when there is nothing to copy.
  Object* LoadObject(std::string_view name, Object& parent);
  Object* LoadObject(const Object* model, Object& parent);

  /// The first free copy, still switched off, or a new one when all are busy. Null for a name that is not stocked.
  Object* GetObject(std::string_view name);
  Object* GetObject(const Object* like) { return like ? GetObject(like->name) : nullptr; }
  const Instances& allObjectsWithName(std::string_view name) const;

  virtual Object* spawnAtPoint(std::string_view name, Vec2 position);
  virtual Object* spawnAtPoint(Object* instance, Vec2 position);
  // These keep the copy on `followed` until it switches itself off.
  virtual Object* spawnAtPoint(std::string_view name, Object& followed);
  virtual Object* spawnAtPoint(Object* instance, Object& followed);

  void SavePool();
  void LoadPool();
  const std::vector<PoollClass>& GetClassObjects() const { return ClassObjects; }

private:
  Routine duplicatePosition(Handle<Object> instance, Handle<Object> followed);
  Object* enlist(Object& copy);

  std::map<const Object*, RunningRoutine> following_;
};

} // namespace rivet
