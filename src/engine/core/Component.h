#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <string>

namespace rivet {

class Object;

/// One behaviour of an Object, made by `Object::add`. Components run in the order they were created.
///
/// `object()` is not available in a constructor, and a destructor must not touch the world: use the hooks.
/// An exception that leaves a hook or a routine is logged as an error and ends that call alone.
class Component : public Tracked {
public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  /// A disabled component gets no per-frame hooks. Its routines go on.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  /// Enabled and on a live object: between `onEnable` and `onDisable`.
  bool running() const { return running_; }

  /// Runs the routine at once, up to its first wait. It ends when the object goes inactive or is destroyed,
  /// and is not started at all on an object that is not live.
  RunningRoutine start(Routine routine);
  void stopRoutines();

  /// Runs `action` after a wait, as a routine of this component.
  RunningRoutine after(Wait wait, Action action);

  /// Removes this component, not its object, at the end of the frame.
  void destroy();

  /// Its class and its object's path, for messages.
  std::string describe() const;

protected:
  /// Asks for `onMoved` from now on.
  void watchMoves();

private:
  friend class Object;
  friend class HookLists;
  friend class Scenes;

  enum Hook : std::uint8_t { Start = 1, Step = 2, Update = 4, LateUpdate = 8 };

  /// Once, as soon as the object is live, even if disabled. Of a tree that goes live together, all are
  /// created before any is enabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before the first per-frame hook.
  virtual void onStart() {}
  // The defaults take the component off the hook's list, so that a hook it does not have costs nothing.
  /// Before each physics step; not while the time scale is 0.
  virtual void onStep() { wanted_ &= ~Step; }
  virtual void onUpdate() { wanted_ &= ~Update; }
  virtual void onLateUpdate() { wanted_ &= ~LateUpdate; }
  virtual void onDisable() {}
  /// Only if it was created. Everything that is destroyed with it can still be reached.
  virtual void onDestroy() {}
  /// Code, not the simulation, moved, turned or scaled the object or an ancestor. See `watchMoves`.
  virtual void onMoved() {}
  /// The object or an ancestor was given another parent.
  virtual void onReparented() {}

  void call(void (Component::*hook)());
  void createIfLive();
  void updateRunning();

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint8_t wanted_ = Start | Step | Update | LateUpdate;
  std::uint8_t listed_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
  bool watchesMoves_ = false;
};

} // namespace rivet
