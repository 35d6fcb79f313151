/*
 * Plays a script with its frames drawn in a window, and keeps the slowest frame apart from the
 * slowest scene load. The timer listens to the world's drawing and to the clearing of scenes, and
 * a shot prints a line instead of saving a picture. Times are this thread's processor time, so
 * time spent asleep is not counted.
 */
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "engine/render/Display.h"
#include "playtest/Command.h"
#include "playtest/Script.h"
#include "playtest/Stopwatch.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

/// Draws every frame in a real window, until the script restarts the game, and times it on the game's thread.
class FrameTimer : public Tracked {
public:
  double slowestFrame = 0;
  double slowestLoad = 0;

  explicit FrameTimer(IVec2 size) : display_({.title = "playtest", .size = size}) {
    world().system(System::Drawing).add(this, &FrameTimer::draw);
    scenes().cleared.add(this, [this] { loading_ = true; });
  }

  void printSinceLastShot(const std::string& shot) {
    // Reading the figure also resets it, so each shot covers only the frames since the one before;
    // `slowestFrame` spans the whole run.
    fmt::print("{:34} slowest frame {:5.1f} ms\n", shot, std::exchange(slowestSinceShot_, 0));
  }

private:
  void draw() {
    display_.draw();
    display_.present();
    // The stopwatch restarts here, so a time runs from the end of one drawing to the end of the
    // next and includes the game's work between them.
    const double took = std::exchange(stopwatch_, Stopwatch()).milliseconds();
    // The first frame after a clearing is booked as a load, and does not count as a slow frame.
    if (std::exchange(loading_, false)) {
      fmt::print("{:34} loads in      {:5.1f} ms\n", scenes().mainName(), took);
      slowestLoad = std::max(slowestLoad, took);
    } else if (!scenes().mainName().empty()) {
      slowestSinceShot_ = std::max(slowestSinceShot_, took);
      slowestFrame = std::max(slowestFrame, took);
    }
  }

  Display display_;
  Stopwatch stopwatch_;
  bool loading_ = false;
  double slowestSinceShot_ = 0;
};

void run(const Arguments& arguments, Report& report) {
  const std::string file = arguments.text("FILE");
  const std::optional<std::string> script = readFile(file);
  if (!script)
    throw Failure("cannot read " + file);
  Session session(arguments.session);
  // The timer attaches to the world, which the session creates, so it must come second.
  FrameTimer timer(arguments.session.size);
  session.onShot = [&timer](const std::string& shot) { timer.printSinceLastShot(shot); };
  playScript(session, *script, file);
  report["slowest_frame_ms"] = timer.slowestFrame;
  report["slowest_load_ms"] = timer.slowestLoad;
}

const Command command("hitches", "Plays a script in a real window, and gives the slowest frame before each shot",
                      {{"FILE", "The script, such as a tour"}}, run);

} // namespace
} // namespace rivet::playtest
