/*
 * Runs the game in a desktop window. For each picture the loop sleeps until the pacer's due time,
 * turns waiting SDL events into the engine's input events, runs the frames that are owed and draws
 * only the last of them. Events are pumped before the frames, so the first frame run can already
 * take them in. A quit event, a request from the game and a hang-up all leave the loop by the same
 * way, through the world's quit.
 */
#include "engine/desktop/MainLoop.h"

#include "engine/core/PictureTime.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/desktop/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <thread>

namespace rivet {
namespace {

/// Set when the terminal that started the game has closed. SDL turns SIGINT and SIGTERM into a quit event itself.
volatile std::sig_atomic_t hungUp = 0;

// A signal handler may do little more than set such a flag, so the loop looks at it before each
// picture and does the real work of stopping.
void noteHangUp(int /*signal*/) { hungUp = 1; }

/// Turns the desktop's events into the game's input.
class EventPump {
public:
  explicit EventPump(const Display& display) : display_(display), accelerometer_(openAccelerometer()) {}

  bool minimised() const { return minimised_; }

  void pump() {
    for (SDL_Event event; SDL_PollEvent(&event);)
      translate(event);
  }

private:
  using Sensor = std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)>;

  // The first accelerometer found is opened. Without one, or if the sensor subsystem does not
  // start, the pointer is null, and unique_ptr then never calls SDL_SensorClose.
  static Sensor openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
      for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
          return {SDL_SensorOpen(i), SDL_SensorClose};
    return {nullptr, SDL_SensorClose};
  }

  void translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
      return world().requestQuit();
    case SDL_WINDOWEVENT:
      return windowChanged(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats that the system makes while a key is held are dropped. The key is taken by its
      // scancode, its place on the keyboard, so the layout in use makes no difference.
      if (!event.key.repeat)
        input().post(KeyEvent{Key(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        mouse(event.button.which, event.button.state ? TouchPhase::Began : TouchPhase::Ended,
              {event.button.x, event.button.y});
      return;
    case SDL_MOUSEMOTION:
      // Sent with no button down too. Input has no touch for the mouse then, so the motion only
      // moves its pointer.
      return mouse(event.motion.which, TouchPhase::Moved, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return input().post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return finger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return finger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return finger(event.tfinger, TouchPhase::Ended);
    case SDL_SENSORUPDATE:
      // The sensor gives the push against gravity, along the axes of a device held upright; ours lies on its side.
      return input().post(TiltEvent{event.sensor.data[1] / SDL_STANDARD_GRAVITY});
    default:
      return;
    }
  }

  void windowChanged(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_FOCUS_GAINED)
      input().post(FocusEvent{change == SDL_WINDOWEVENT_FOCUS_GAINED});
    else if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
      show(false);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN)
      show(true);
  }

  // The loop reads the flag straight after pumping, to decide whether to draw, while the posted
  // event takes effect only when a frame takes in its input.
  void show(bool shown) {
    minimised_ = !shown;
    input().post(ShownEvent{shown});
  }

  void mouse(Uint32 device, TouchPhase phase, Vec2 point) const {
    // A finger is reported as itself and once more as a mouse.
    if (device != SDL_TOUCH_MOUSEID)
      input().post(TouchEvent{kMouseFinger, phase, display_.toPixels(point)});
  }

  // SDL gives a finger's place as a fraction of the window, so 0.5 across a screen 1280 wide
  // becomes 640. Ids start one above the mouse's, so that no finger is taken for it. Devices that
  // are not touch screens, such as trackpads, are left out here.
  static void finger(const SDL_TouchFingerEvent& touch, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
      input().post(TouchEvent{kMouseFinger + 1 + int(touch.fingerId & 0xffff), phase,
                              Vec2(touch.x, touch.y) * Vec2(world().screenSize)});
  }

  const Display& display_;
  Sensor accelerometer_;
  bool minimised_ = false;
};

void printTiming(FramePacer::Clock::time_point begun, const DrawStats& drawn) {
  const auto seconds = [](auto time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); };
  fmt::print("picture {:.4f} {:.4f} {:.3f} {} {}\n", seconds(begun), seconds(FramePacer::Clock::now()), drawn.overdraw,
             drawn.drawCalls, scenes().mainName());
  // Output to a pipe is held back in blocks; flushing lets a reader have each line as its picture
  // is shown.
  std::fflush(stdout);
}

} // namespace

void returnLargeBlocksWhenFreed() {
  // Setting the threshold by hand also stops glibc from adjusting it. Blocks of 1 MiB and more
  // then get a mapping of their own, which goes back to the system when freed.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// Takes the first locale in the user's order: "de" with "DE" gives "de-DE", and a language without
// a country stands alone. The list ends with an entry whose language is null, so an empty list
// also falls back to "en-US". It is one allocation, freed by one call.
std::string systemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language)
    return "en-US";
  return locales->country ? std::string(locales->language) + '-' + locales->country : locales->language;
}

void quitOnHangUp() {
  struct sigaction answer {};
  answer.sa_handler = noteHangUp;
  sigemptyset(&answer.sa_mask);
  struct sigaction before {};
  // What was set before is only learnt by setting the new handler, so an ignored signal has to be
  // put back afterwards.
  sigaction(SIGHUP, &answer, &before);
  // Started with nohup, it keeps ignoring it.
  if (before.sa_handler == SIG_IGN)
    sigaction(SIGHUP, &before, nullptr);
}

void runMainLoop(Display& display, bool printTimings) {
  EventPump events(display);
  FramePacer pacer(FramePacer::Clock::now());
  auto lastPicture = FramePacer::Clock::now();
  while (!world().quitRequested()) {
    if (hungUp)
      break;
    std::this_thread::sleep_until(pacer.due());
    const auto begun = FramePacer::Clock::now();
    events.pump();
    display.syncSize();
    // Runs all owed frames but the last, without drawing. With 3 owed, two run here and the third
    // below; with 1 owed, none run here. The time used is the one from before pumping, so slow
    // event handling counts towards the next picture.
    for (int frames = pacer.takeFrames(begun); frames > 1; --frames)
      world().frame();
    // A hidden window still gets its frame, so the game goes on, but nothing is drawn or
    // presented.
    if (events.minimised()) {
      world().frame();
    } else {
      world().frame([&display] { display.draw(); });
      display.present();
      if (printTimings)
        printTiming(begun, display.stats());
    }
    const auto now = FramePacer::Clock::now();
    // The exchange gives the previous picture's time and stores this one in a single step. The
    // span covers the whole round, with the sleep in it.
    service<PictureTime>().seconds = std::chrono::duration<double>(now - std::exchange(lastPicture, now)).count();
  }
  world().quit();
}

} // namespace rivet
