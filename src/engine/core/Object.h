#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Pose.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// Fills in a new object: a scene, a template, or a part of one. No hook runs until it has returned.
using Builder = std::function<void(Object&)>;

/// Whether a search looks into objects that are switched off.
enum class Search { Active, All };

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree. The y axis points up and angles are degrees, counter-clockwise.
/// Nothing is deleted before the end of the frame, so a plain reference is safe within one call.
class Object final : public Tracked {
public:
  std::string name;
  std::string tag = "Untagged";
  /// Set it before the object's colliders go live.
  Layer layer;

  ~Object();

  // The tree

  /// Null at the top of a scene.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// Do not add or move children while looping over this.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object& addChild(std::string childName, Vec2 localPosition = {});
  /// The child goes live, if it is to, only when `builder` has returned. It can be copied.
  Object& addChild(std::string childName, Builder builder);
  /// Runs this object's builder again under `newParent`: what changed since is not copied.
  Object& copy(Object& newParent) const;
  /// Null moves it to the top of the main scene. It becomes the last child.
  void setParent(Object* newParent, Keep keep = Keep::WorldPose);
  /// Clamped to the last place.
  void setSiblingIndex(std::size_t index);
  /// By name, or by names joined with '/'; active or not.
  Object* child(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool isWithin(const Object& ancestor) const;
  std::string path() const;

  // Life

  bool active() const { return active_; }
  /// Active, and so are all its ancestors.
  bool live() const { return live_; }
  void setActive(bool active);
  /// With all below it, at the end of the frame. Until then it goes on as before.
  void destroy();
  /// Moves it out of its scene, so that it survives scene loads.
  void makeLasting();

  // Placement

  const Pose& pose() const { return poseStale_ ? refreshPose() : pose_; }
  Vec2 position() const { return pose().position; }
  /// Not wrapped: see `signedAngle` and `positiveAngle`.
  float angle() const { return pose().angle; }
  void setPosition(Vec2 position);
  void setAngle(float degrees);
  Vec2 localPosition() const { return localPosition_; }
  float localAngle() const { return localAngle_; }
  Vec2 localScale() const { return localScale_; }
  void setLocalPosition(Vec2 position);
  void setLocalAngle(float degrees);
  void setLocalScale(Vec2 scale);
  void setLocalScale(float scale) { setLocalScale({scale, scale}); }
  /// For the simulation: places the object in the world without `onMoved`.
  void setSimulatedPose(Vec2 position, float degrees);

  // Components. `T` in a search may be any class or interface that a component derives from.

  /// On a live object the component is created and enabled before this returns.
  template <class T, class... Args> T& add(Args&&... args) {
    return static_cast<T&>(attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  template <class T> T* get() const {
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get()))
        return found;
    return nullptr;
  }
  template <class T> T& getOrAdd() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }
  /// This object first, then upwards.
  template <class T> T* findInParents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->findInParents<T>();
  }
  /// This object first, whether active or not, then depth first.
  template <class T> T* findInChildren(Search search = Search::Active) {
    Object* holder = findObject([](Object& object) { return object.get<T>() != nullptr; }, search);
    return holder ? holder->get<T>() : nullptr;
  }
  template <class T> std::vector<T*> findAllInChildren(Search search = Search::Active) {
    std::vector<T*> all;
    forEachObject(
        [&all](Object& object) {
          for (const auto& component : object.components_)
            if (T* found = dynamic_cast<T*>(component.get()))
              all.push_back(found);
        },
        search);
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// In the order of `findInChildren`. The callback must not move objects to another parent.
  Object* findObject(const std::function<bool(Object&)>& matches, Search search = Search::Active);
  void forEachObject(const std::function<void(Object&)>& visit, Search search = Search::Active);

private:
  friend class Component;
  friend class Scenes;

  Object(std::string objectName, Object* parent);

  Component& attach(std::unique_ptr<Component> component);
  Object& build(std::string childName, std::shared_ptr<const Builder> builder);
  std::unique_ptr<Object> detach();
  void updateLiveness();
  void spreadLiveness(std::vector<Component*>& affected);
  const Pose& refreshPose() const;
  void invalidatePose();
  void moved();
  void notifyMoveWatchers();
  void markMoveWatcher();

  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Builder> builder_;
  Vec2 localPosition_{};
  float localAngle_ = 0;
  Vec2 localScale_{1, 1};
  mutable Pose pose_;
  mutable bool poseStale_ = true; ///< A stale object has only stale descendants.
  bool active_ = true;
  bool live_;
  bool held_ = false; ///< Kept from being live while it is built or destroyed.
  bool hasMoveWatcher_ = false;
};

} // namespace rivet
