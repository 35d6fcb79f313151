#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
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

/// The points of a frame at which the engine's own systems work, in order.
enum class Phase {
  Input,   ///< Input is taken in; network replies arrive.
  Pointer, ///< The interface answers the input.
  Physics, ///< After the step hooks. Left out while the time scale is 0.
  Present, ///< After the late updates, whether or not a picture is drawn.
};

/// The engine's systems that work once a frame. `kFrame` in World.cpp gives each its phase and its place there,
/// whichever of them was made first.
enum class System {
  Input,      ///< Touches and keys of this frame.
  Network,    ///< Replies that have arrived.
  Reminders,  ///< The platform's notices that have fallen due.
  Programs,   ///< Other programs that the game started and that have ended.
  Pointer,    ///< The interface's answer to the touches.
  Physics,    ///< The solver, then contact and trigger notices.
  DebugPages, ///< The immediate-mode pages end their frame.
  Visibility, ///< Renderers that came into view or left it.
  Glyphs,     ///< The glyph cache lets go of what it no longer needs.
  Drawing,    ///< A display that draws every frame of its own accord, such as a tool's timing window.
};
inline constexpr std::size_t kSystemCount = std::size_t(System::Drawing) + 1;

/// The phase that a system works in.
Phase phaseOf(System system);

/// The services that every run makes as it starts (`World::makeStartServices`), in this order, before anything can
/// ask for them. Each watches
/// the run rather than only answering its callers, so one made on first mention would have missed what came first:
/// the speaker whether the window has the focus, the reminders the frames in which one falls due and the quit.
/// Every other service is made on first mention. A kind listed here says so with
/// `static constexpr StartService kMadeAtStart = StartService::X;` and is registered with a `StartServiceMaker`.
enum class StartService {
  Speaker,   ///< The sound device (engine/audio).
  Reminders, ///< The platform's local notices.
};
inline constexpr std::size_t kStartServiceCount = std::size_t(StartService::Reminders) + 1;

template <class T>
concept MadeAtStart = requires {
  { T::kMadeAtStart } -> std::convertible_to<StartService>;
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
  /// What a system does each frame. Subscribers of one system run in the order they subscribed.
  Event<>& system(System system) { return systems_[std::size_t(system)]; }

  /// Asks whoever runs the frames to stop and call `quit`.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void quit();

  /// See the free function.
  template <class T> T& service() {
    if (T* made = findService<T>())
      return *made;
    if constexpr (MadeAtStart<T>)
      refuseMissingService(typeid(T));
    if (closing_)
      reportLateService(typeid(T));
    addService(serviceIndex<T>(), std::shared_ptr<T>(new T()));
    return *findService<T>();
  }
  /// Makes the services of `StartService`, in their order. Whoever runs the world calls it once, as the run may
  /// begin: the game once its window is open, tests and tools as they make a world.
  void makeStartServices();
  /// Makes the one `T` now. For the makers of the start services; a second one is a fault.
  template <class T> void make() {
    if (findService<T>())
      throw std::logic_error(typeName(typeid(T)) + " is made twice");
    addService(serviceIndex<T>(), std::shared_ptr<T>(new T()));
  }
  /// The one `T` of this run if it has been made, else null. For code that has nothing to do without one.
  template <class T> T* findService() const {
    const std::size_t index = serviceIndex<T>();
    return index < serviceByIndex_.size() ? static_cast<T*>(serviceByIndex_[index]) : nullptr;
  }

  // For the core's own use.
  Scenes& scenes() const { return *scenes_; }
  HookLists& hooks() const { return *hooks_; }
  Scheduler& scheduler() const { return *scheduler_; }

private:
  friend World& world();
  static std::size_t newServiceIndex();
  template <class T> static std::size_t serviceIndex() {
    static const std::size_t index = newServiceIndex();
    return index;
  }
  void addService(std::size_t index, std::shared_ptr<void> service);
  void destroyServices();
  static std::string typeName(const std::type_info& type);
  /// A service first asked for while the others are being destroyed would outlive what it needs.
  static void reportLateService(const std::type_info& type);
  /// A start service that is not there was asked for before its turn, after it was gone, or in a program that
  /// does not have it.
  [[noreturn]] static void refuseMissingService(const std::type_info& type);
  void run(Phase phase);

  static World* current_;
  Event<> systems_[kSystemCount];
  std::unique_ptr<HookLists> hooks_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Scenes> scenes_;
  std::vector<void*> serviceByIndex_;
  std::vector<std::shared_ptr<void>> services_;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  /// Once the objects are gone, while the services are destroyed.
  bool closing_ = false;
};

inline World& world() { return *World::current_; }

/// The one `T` of this run, made on first use (or at the start, for the kinds of `StartService`) and destroyed
/// after all objects, the last made first. This is where everything goes that would otherwise be a static variable.
/// A service first asked for from another's destructor is a fault, which is logged: use `findService` there.
/// A start service that is missing is a fault, which throws naming its type.
template <class T> T& service() { return world().service<T>(); }
template <class T> T* findService() { return world().findService<T>(); }

/// How every run makes one start service. Define one at file scope, beside the kind:
///
///     const StartServiceMaker<Speaker> speakerMaker;
void registerStartService(StartService place, void (*make)(World&));
template <MadeAtStart T> struct StartServiceMaker {
  StartServiceMaker() {
    registerStartService(T::kMadeAtStart, [](World& world) { world.make<T>(); });
  }
};

/// The slot for the current `T` of a kind that has one at a time. It empties when that one is destroyed.
template <class T> Handle<T>& current() { return service<Handle<T>>(); }

} // namespace rivet
