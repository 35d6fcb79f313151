#pragma once

#include "engine/core/Object.h"

namespace rivet {

enum class LoadMode { Replace, Additive };

/// Owns every object: those of the main scene, of the scenes loaded beside it, and the lasting ones.
class Scenes {
public:
  Scenes();

  /// Raised with the scene's name once its objects are created and enabled, before they are started.
  Event<const std::string&> loaded;
  /// Raised when a replaced scene is gone and before the next is built: the time to drop its caches.
  Event<> cleared;

  /// Takes place at the end of the frame. An unknown name is logged and changes nothing.
  void load(std::string name, LoadMode mode = LoadMode::Replace);
  /// Destroys an additive scene at the end of the frame.
  void unload(std::string_view name);
  bool isLoaded(std::string_view name) const;

  /// The scene last loaded with `LoadMode::Replace`.
  const std::string& mainName() const { return main_->name; }
  /// Add children to these to make top objects. The scenes themselves carry no components and never move.
  Object& main() const { return *main_; }
  Object& lasting() const { return *lasting_; }
  /// The lasting objects first, then the scenes in the order they were loaded.
  const std::vector<std::unique_ptr<Object>>& all() const { return roots_; }

private:
  friend class Component;
  friend class Object;
  friend class World;

  struct Request {
    std::string name;
    LoadMode mode;
  };

  void queueDestruction(Object& object) { doomedObjects_.push_back(object); }
  void queueDestruction(Component& component) { doomedComponents_.push_back(component); }
  void carryOutDestructions();
  void carryOutLoads();
  void carryOut(const Request& request);
  void destroyNow(Object& object);
  void destroyNow(Component& component);
  void destroyEverything();
  Object& addRoot(std::string name);

  std::vector<std::unique_ptr<Object>> roots_;
  Object* lasting_;
  Object* main_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Request> requests_;
};

Scenes& scenes();

/// Builds a registered template under `parent`, or at the top of the main scene. `adjust` runs after the
/// template's builder and before any hook. An unknown name is logged and gives null.
Object* spawn(std::string_view templateName, Object* parent = nullptr, Builder adjust = {});
/// The same, already at its place in the world when its hooks run.
Object* spawnAt(std::string_view templateName, Vec2 position, float angle = 0, Object* parent = nullptr);
/// For a template that the caller goes on to use: an unknown name throws ContentError, which ends the calling
/// hook rather than leaving it a null object.
Object& spawnRequired(std::string_view templateName, Object* parent = nullptr, Builder adjust = {});

/// A new lasting object that carries a `T`.
template <class T> T& addLasting(std::string name) { return scenes().lasting().addChild(std::move(name)).add<T>(); }

// Searches over all scenes. They walk the whole tree: keep the result.

Object* findObject(std::string_view name, Search search = Search::Active);
Object* findWithTag(std::string_view tag, Search search = Search::Active);
std::vector<Object*> findAllWithTag(std::string_view tag, Search search = Search::Active);

template <class T> T* findComponent(Search search = Search::Active) {
  for (const auto& scene : scenes().all())
    if (T* found = scene->findInChildren<T>(search))
      return found;
  return nullptr;
}

template <class T> std::vector<T*> findComponents(Search search = Search::Active) {
  std::vector<T*> all;
  for (const auto& scene : scenes().all())
    for (T* found : scene->findAllInChildren<T>(search))
      all.push_back(found);
  return all;
}

} // namespace rivet
