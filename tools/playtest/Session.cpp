#include "playtest/Session.h"

#include "app/Game.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace rivet::playtest {
namespace {

using namespace std::chrono;

constexpr const char* kClockFile = "playtest-clock";
constexpr DateTime kFirstDay = local_days(2026y / March / 2) + 12h;

/// A fresh folder always begins on the same day, so that runs repeat; a used one goes on from where it was.
DateTime clockFor(const std::filesystem::path& dataDir) {
  if (std::int64_t stored; std::ifstream(dataDir / kClockFile) >> stored)
    return DateTime(milliseconds(stored));
  std::error_code unreadable;
  return exists(dataDir / "preferences.db", unreadable) ? systemTime() : kFirstDay;
}

} // namespace

Session::Session(SessionOptions options)
    : onShot([](const std::string& file) { takePicture().savePng(file); }), options_(std::move(options)) {
  if (options_.dataDir.empty())
    options_.dataDir = temporary_.emplace().path();
  clockAtStart_ = clockFor(options_.dataDir);
  logMessages().add(this, [this](const LogMessage& message) {
    const auto isAllowed = [&](const std::string& text) { return message.text.find(text) != std::string::npos; };
    // The game only warns of a sound that it cannot find, but here that is a fault of the content.
    const bool missingSound =
        message.level == LogLevel::Warning && message.text.find(" was not found.") != std::string::npos;
    if ((message.level == LogLevel::Error || missingSound) && std::ranges::none_of(allowed_, isAllowed))
      errors_.push_back(message.text);
  });
  reopen();
  if (!options_.language.empty())
    preferences().setText("currentlyLanguageCode", options_.language);
}

Session::~Session() {
  world_.reset();
  std::ofstream(options_.dataDir / kClockFile) << now().time_since_epoch().count() << '\n';
}

void Session::start(const std::string& scene) {
  if (std::exchange(started_, true))
    throw Failure("the game is running already");
  requireCompleteCatalogue();
  startGame(scene);
  frame();
}

void Session::quit() {
  world().quit();
  failOnErrors();
}

void Session::reopen() {
  world_.reset();
  started_ = false;
  world_.emplace(WorldOptions{.dataDir = options_.dataDir,
                              .seed = options_.seed + runs_++,
                              .clock = [this] { return now(); },
                              .systemLanguage = options_.language.empty() ? "en-US" : options_.language});
  world().screenSize = options_.size;
  world().makeStartServices();
}

void Session::frame(const Action& draw) {
  // A server answers in real time, so while one is asked a frame lasts as long as on a screen, and a script that
  // waits for the answer waits as a player would.
  const bool asking = pendingRequests() > 0;
  const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / kFramesPerSecond);
  ++frames_;
  if (world().quitRequested())
    world().quit();
  else
    world().frame(draw);
  if (asking)
    std::this_thread::sleep_until(due);
  failOnErrors();
}

void Session::wait(double seconds) {
  waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& holds, double seconds) {
  for (auto left = std::llround(seconds * kFramesPerSecond); !holds(); --left) {
    if (left <= 0)
      return false;
    frame();
  }
  return true;
}

void Session::tap(Vec2 pixel) { drag(pixel, pixel, 0); }

void Session::drag(Vec2 from, Vec2 to, int frames) {
  input().post(TouchEvent{kMouseFinger, TouchPhase::Began, from});
  frame();
  for (int i = 1; i <= frames; ++i) {
    input().post(TouchEvent{kMouseFinger, TouchPhase::Moved, lerpClamped(from, to, float(i) / float(frames))});
    frame();
  }
  input().post(TouchEvent{kMouseFinger, TouchPhase::Ended, to});
  frame();
}

void Session::press(Key key) {
  for (bool down : {true, false}) {
    input().post(KeyEvent{key, down});
    frame();
  }
}

void Session::moveClock(double seconds) { clockAtStart_ += milliseconds(std::llround(seconds * 1000)); }

void Session::failOnErrors() {
  if (!errors_.empty())
    throw Failure("the game logged: " + std::exchange(errors_, {}).front());
}

DateTime Session::now() const { return clockAtStart_ + milliseconds(frames_ * 1000 / kFramesPerSecond); }

} // namespace rivet::playtest
