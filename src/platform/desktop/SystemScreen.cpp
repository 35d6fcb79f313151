/*
 * Puts one screen at a time over the game, with current<SystemScreen>() as the record of which is
 * open. What onCreate takes, the game time and the keys, close gives back.
 */
#include "platform/desktop/SystemScreen.h"

#include "engine/core/Scenes.h"
#include "engine/core/TimeHold.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace rivet::platform {

bool SystemScreen::open(std::string name, std::function<void(SystemScreen&)> build, OnClosed onClosed) {
  if (showing())
    return false;
  Object& root = scenes().lasting().addChild(
      std::move(name), [build = std::move(build)](Object& object) { build(object.add<SystemScreen>()); });
  root.get<SystemScreen>()->onClosed_ = std::move(onClosed);
  return true;
}

SystemScreen* SystemScreen::showing() { return current<SystemScreen>(); }

void SystemScreen::onCreate() {
  current<SystemScreen>() = this;
  holdGameTime(this);
  input().captureKeys(this);
  scenes().cleared.add(this, [this] { close(false); });
}

void SystemScreen::onUpdate() {
  if (input().pressedFor(this, Key::Escape))
    // Later in the frame, so that the same press does not reach the game.
    after(endOfFrame(), [this] { close(false); });
}

void SystemScreen::close(bool completed) {
  // A second close in the same frame, say from a button and then the end of the scene, stops here.
  if (current<SystemScreen>() != this)
    return;
  // Cleared before the caller is told, so that onClosed may open the next screen.
  current<SystemScreen>() = nullptr;
  holdGameTime(nullptr);
  input().captureKeys(nullptr);
  object().setActive(false);
  object().destroy();
  if (const OnClosed onClosed = std::move(onClosed_))
    onClosed(completed);
}

} // namespace rivet::platform
