#pragma once

#include "engine/core/Scenes.h"

namespace rivet {

class Camera;

/// Marks an object that is streamed as one with all its children.
class ObjectGroup : public Component {};

/// Keeps only the level's objects near the camera switched on. The others wait on a stack to each side, so that
/// they cost nothing however long the track is.
class ObjectsActivator : public Component {
public:
  /// A registered object. Its width is measured once; its place is read anew each time.
  struct TObject {
    explicit TObject(Object& object);

    Handle<Object> transform;
    /// From the centre of its bounds to the object.
    float ds = 0;
    /// Half its width.
    float size = 0;

    float center() const { return transform->position().x - ds; }
    float leftX() const { return center() - size; }
    float rightX() const { return center() + size; }
    void CountSize();
  };

  struct PositionComparer {
    bool operator()(const TObject& a, const TObject& b) const { return a.leftX() < b.leftX(); }
  };

  /// How far the window reaches beyond each side of the view, in half view widths.
  float distanceToActivate = 0.5f;
  Handle<Object> followTransform;
  Handle<Camera> mainCamera;

  /// The one created last, or null.
  static ObjectsActivator* activator();
  /// On the main camera, which must exist.
  static ObjectsActivator& Create(Object& followTransform, float distance);

  /// Half the window's width.
  float distance() const;

  static void DeactivateObjectsWithTag(std::string_view tag);
  /// Registers, and switches off, every live object that carries a `T`.
  template <class T> void SetObjects() {
    for (T* component : findComponents<T>())
      registerObject(component->object());
  }
  /// The same for untagged sprites at the top of the scene or directly under an object with "objects" in its name.
  void SetUntaggedSprites();
  void StartActivation();

  /// It is switched off and never on again, provided that it is within the window now.
  void DestroyedObject(Object& object) { DestroyedTransform(object); }
  void DestroyedTransform(Object& transform) { objectsToDestroy.push_back(transform); }

private:
  void onUpdate() override;
  void registerObject(Object& object);
  void UpdateObjects();
  /// Switches it as it should be, and says whether it is still within the window.
  bool stays(const TObject& entry, float left, float right);

  std::vector<TObject> leftStack;
  std::vector<TObject> rightStack;
  std::vector<TObject> activeTrans;
  std::vector<Handle<Object>> objectsToDestroy;
  std::vector<TObject> allTransforms;
  PositionComparer positionComparer;
  bool _isStart = false;
};

} // namespace rivet
