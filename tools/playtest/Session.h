#pragma once

#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

#include <optional>
#include <stdexcept>

namespace rivet::playtest {

/// A step that did not hold, or an error in the game's log.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  /// Empty for a fresh temporary folder.
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  IVec2 size{1280, 720};
  /// Empty for an English device and whatever the player chose.
  std::string language;
};

/// The game without a window, and a player's hands on it. The world exists from the start, so that a save can
/// be prepared before `start`. Whatever runs frames throws Failure once the game has logged an error.
class Session : public Tracked {
public:
  explicit Session(SessionOptions options = {});
  ~Session();

  /// What the `shot` step does with its file name. By default it saves the picture there.
  std::function<void(const std::string&)> onShot;

  /// From the first scene, or from the one named.
  void start(const std::string& scene = {});
  bool started() const { return started_; }
  /// Closes the game as its window's close button does.
  void quit();
  /// A new world on the same data folder, not yet started. Without `quit` first, the process was killed.
  void reopen();

  /// `draw` is as for `World::frame`.
  void frame(const Action& draw = {});
  void wait(double seconds);
  /// False when the seconds ran out first.
  bool waitUntil(const std::function<bool()>& holds, double seconds);
  std::int64_t frames() const { return frames_; }

  void tap(Vec2 pixel);
  void drag(Vec2 from, Vec2 to, int frames = 12);
  void press(Key key);
  void moveClock(double seconds);

  void allow(std::string text) { allowed_.push_back(std::move(text)); }
  void failOnErrors();
  const std::filesystem::path& dataDir() const { return options_.dataDir; }

private:
  DateTime now() const;

  SessionOptions options_;
  std::optional<TemporaryFolder> temporary_;
  DateTime clockAtStart_;
  std::int64_t frames_ = 0;
  std::uint64_t runs_ = 0;
  bool started_ = false;
  std::vector<std::string> allowed_;
  std::vector<std::string> errors_;
  std::optional<World> world_;
};

} // namespace rivet::playtest
