#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rivet {

class HookLists;
class Scenes;
class Scheduler;

/// Everything that comes from outside a run. The same options and inputs give the same run.
struct WorldOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  WallClock clock = systemTime;
  /// The device's language, such as "de-DE".
  std::string systemLanguage = "en-US";
  /// False under tests and tools, which get no window, no sound device and no helper process.
  bool interactive = false;
};

/// The points of a frame at which the engine's own parts work, in order.
enum class Phase {
  Input,   ///< Input is taken in; network replies arrive.
  Pointer, ///< The interface answers the input.
  Physics, ///< After the step hooks. Left out while the time scale is 0.
  Animate, ///< After the updates and routines.
  Present, ///< After the late updates, whether or not a picture is drawn.
};

/// One run of the game. There is one at a time, and nothing that changes may outlive it: see `service`.
class World {
public:
  explicit World(WorldOptions worldOptions);
  ~World();

  const WorldOptions options;
  Time time;
  Random random;
  /// In pixels.
  IVec2 screenSize{1280, 720};

  /// Raised with false when the window loses the focus, and with true when it has it again.
  Event<bool> focusChanged;
  /// Raised with false when the game goes to the background (its window minimised or hidden), and with true when
  /// it is back in the foreground.
  Event<bool> shownChanged;
  /// Raised once, when the player closes the game, while everything still exists.
  Event<> quitting;

  DateTime now() const { return options.clock(); }

  /// Runs one frame. `draw`, if given, is called at the drawing point and must change nothing.
  void frame(const Action& draw = {});
  Event<>& phase(Phase phase) { return phases_[std::size_t(phase)]; }

  /// Asks whoever runs the frames to stop and call `quit`.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void quit();

  /// See the free function.
  template <class T> T& service() {
    static const std::size_t index = newServiceIndex();
    if (index >= serviceByIndex_.size() || !serviceByIndex_[index])
      addService(index, std::shared_ptr<T>(new T()));
    return *static_cast<T*>(serviceByIndex_[index]);
  }

  // For the core's own use.
  Scenes& scenes() const { return *scenes_; }
  HookLists& hooks() const { return *hooks_; }
  Scheduler& scheduler() const { return *scheduler_; }

private:
  friend World& world();
  static std::size_t newServiceIndex();
  void addService(std::size_t index, std::shared_ptr<void> service);
  void run(Phase phase);

  static World* current_;
  Event<> phases_[std::size_t(Phase::Present) + 1];
  std::unique_ptr<HookLists> hooks_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Scenes> scenes_;
  std::vector<void*> serviceByIndex_;
  std::vector<std::shared_ptr<void>> services_;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

inline World& world() { return *World::current_; }

/// The one `T` of this run, made on first use and destroyed after all objects, the last made first.
/// This is where everything goes that would otherwise be a static variable.
template <class T> T& service() { return world().service<T>(); }

/// The slot for the current `T` of a kind that has one at a time. It empties when that one is destroyed.
template <class T> Handle<T>& current() { return service<Handle<T>>(); }

} // namespace rivet
