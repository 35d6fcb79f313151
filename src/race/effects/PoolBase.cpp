/*
 * Stores copies by name and treats the active flag as the only record of which are in use.
 * GetObject finds a free copy or clones the first one, and spawnAtPoint places it and switches it
 * on. A copy that follows an object has a routine of its own, kept in a map by copy so that the
 * next use can stop it. CreatePool must come before Add, which hangs its copies under the pool's
 * root.
 */
#include "race/effects/PoolBase.h"

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

namespace rivet {

void PoolBase::CreatePool(Object& root) {
  poolObject = root;
  // Only the handles are forgotten; the objects themselves stay in the scene.
  objects.clear();
}

void PoolBase::Add(std::string_view objectName, int count) {
  if (!poolObject)
    return logInfo("Create Pool before adding objects to it.");
  Object& shelf = poolObject->addChild(fmt::format("_{0}", objectName));
  for (int i = 0; i < count; ++i)
    LoadObject(objectName, shelf);
}

Object* PoolBase::LoadObject(std::string_view name, Object& parent) {
  if (!findTemplate(name)) {
    logError("Error loading {}", name);
    return nullptr;
  }
  // The copy is switched off in the set-up callback, ahead of enlist, which does so again for
  // copies made from a model.
  return enlist(spawnRequired(name, &parent, [](Object& copy) { copy.setActive(false); }));
}

Object* PoolBase::LoadObject(const Object* model, Object& parent) {
  return model ? enlist(model->copy(parent)) : nullptr;
}

Object* PoolBase::enlist(Object& copy) {
  copy.setActive(false);
  // The key is the copy's own name, so a copy is found only under the name it bears, whatever it
  // was made from.
  objects[copy.name].push_back(copy);
  return &copy;
}

const PoolBase::Instances& PoolBase::allObjectsWithName(std::string_view name) const {
  // A shared empty list lets the function return a reference even for an unknown name, without
  // adding an entry to the map.
  static const Instances none;
  const auto entry = objects.find(name);
  return entry == objects.end() ? none : entry->second;
}

// Nothing is reserved: a second call before the caller switches the copy on returns the same copy.
// With three copies all on, a fourth is cloned from the first and placed beside it.
Object* PoolBase::GetObject(std::string_view name) {
  const Instances& instances = allObjectsWithName(name);
  for (Object* instance : instances)
    if (instance && !instance->active())
      return instance;
  const Object* first = instances.empty() ? nullptr : instances.front().get();
  return first ? LoadObject(first, *first->parent()) : nullptr;
}

Object* PoolBase::spawnAtPoint(std::string_view name, Vec2 position) { return spawnAtPoint(GetObject(name), position); }

Object* PoolBase::spawnAtPoint(Object* instance, Vec2 position) {
  if (!instance)
    return nullptr;
  // Reused in the frame in which it ended, it would still be pulled to what it followed last.
  if (const auto earlier = following_.extract(instance))
    earlier.mapped().stop();
  instance->setPosition(position);
  instance->setActive(true);
  return instance;
}

Object* PoolBase::spawnAtPoint(std::string_view name, Object& followed) {
  return spawnAtPoint(GetObject(name), followed);
}

Object* PoolBase::spawnAtPoint(Object* instance, Object& followed) {
  // The call for a position comes first because it stops the earlier routine of this copy; the new
  // one is then stored under the same key.
  if (spawnAtPoint(instance, followed.position()))
    following_[instance] = start(duplicatePosition(instance, followed));
  return instance;
}

Routine PoolBase::duplicatePosition(Handle<Object> instance, Handle<Object> followed) {
  // If the followed object goes away, the copy stays where it was last put. Following also ends
  // once the copy is switched off.
  while (instance && instance->active() && followed) {
    instance->setPosition(followed->position());
    co_await nextFrame();
  }
}

void PoolBase::SavePool() {
  // This appends to the stock already there. If a name is saved twice, LoadPool takes the earlier
  // entry.
  for (const auto& [name, instances] : objects)
    ClassObjects.push_back({name, instances});
}

void PoolBase::LoadPool() {
  // A name already in the map keeps its copies, since try_emplace does not overwrite.
  for (const PoollClass& stock : GetClassObjects())
    objects.try_emplace(stock.Key, stock.Value);
}

} // namespace rivet
