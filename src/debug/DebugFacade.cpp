/*
 * Runs a developer panel that a swipe or a key shows and hides, with a strip of three buttons
 * drawn anew each frame while it is visible. The first showing attaches a log handler, and from
 * then on messages gather in one text, whether the panel is visible or not. The console is only a
 * view of that text: it is created on demand and refilled after each change.
 */
#include "debug/DebugFacade.h"

#include "app/Singleton.h"
#include "debug/meters/HUDFPS.h"
#include "debug/panel/DebugConsole.h"
#include "debug/panel/DebugSettings.h"
#include "debug/panel/SwipeHandler.h"
#include "engine/immediate/Immediate.h"
#include "engine/input/Input.h"

#include <fmt/core.h>

namespace rivet::Velbrin::DebugModule {
namespace {

constexpr std::size_t kMostCharacters = 5000;

// Counts the bytes that do not continue a UTF-8 sequence, those not of the form 10xxxxxx. A
// two-byte letter such as "é" therefore counts once.
std::size_t countCharacters(std::string_view utf8) {
  return std::size_t(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

} // namespace

DebugFacade& DebugFacade::instance() { return lastingInstance<DebugFacade>("_debug panel"); }

bool DebugFacade::Init() { return instance().running(); }

bool DebugFacade::isDebug() { return current<DebugFacade>() && current<DebugFacade>()->pIsDebug; }

void DebugFacade::onCreate() {
  swipe = object().add<SwipeHandler>();
  swipe->SetTouchCount(DebugSettings::instance().touchesToSwipe);
  swipe->onShow.add(this, &DebugFacade::show);
  swipe->onHide.add(this, &DebugFacade::hide);
}

void DebugFacade::onUpdate() {
  if (std::ranges::any_of(DebugSettings::instance().editorKeys, [](Key key) { return input().takePress(key); }))
    pIsDebug ? hide() : show();
  if (pIsDebug)
    showStrip();
}

void DebugFacade::show() {
  pIsDebug = true;
  // Later showings stop here; a second handler would enter each message twice.
  if (std::exchange(isFirstOpen, true))
    return;
  logHandler = object().add<Logs::LogHandler>();
  for (auto* event : {&logHandler->OnAssert, &logHandler->OnError, &logHandler->OnException, &logHandler->OnLog,
                      &logHandler->OnWarning})
    event->add(this, &DebugFacade::receive);
}

void DebugFacade::hide() {
  pIsDebug = false;
  // A console still in view outlives the strip. One that is switched off is destroyed, and
  // toggleConsole makes a new one when asked.
  if (console && !console->object().active())
    console->object().destroy();
}

void DebugFacade::showStrip() {
  const Vec2 screen(world().screenSize);
  const Rect strip = immediate::area(screen.x / 4, 0, screen.x / 2, screen.y * 0.075f);
  const Vec2 size = strip.size() * Vec2{0.325f, 0.8f};
  immediate::buttonStyle() = {size, std::floor(strip.size().x * 0.05f)};
  immediate::box(strip);

  // Three buttons of 0.325 leave 0.025 of the width for four gaps. On a strip 800 wide the buttons
  // are 260 and the gaps 5, so the outer centres lie 265 from the middle.
  const float gap = (strip.size().x - 3 * size.x) / 4;
  const auto button = [&](float column, const char* caption) {
    return immediate::button(Rect::around(strip.centre() + Vec2{column * (size.x + gap), 0}, size), caption);
  };
  if (button(-1, "FPS"))
    toggleMeter();
  if (button(0, "CONSOLE"))
    toggleConsole();
  // The button is tested first because that call also draws it; in the other order it would vanish
  // while no action is set.
  if (button(1, "CUSTOM") && customAction)
    customAction();
}

void DebugFacade::toggleMeter() {
  showFPS = !showFPS;
  if (showFPS)
    object().add<FPS::HUDFPS>();
  else
    object().get<FPS::HUDFPS>()->destroy();
}

void DebugFacade::toggleConsole() {
  if (console)
    console->Toggle();
  else
    console = spawnRequired(Console::DebugConsole::kTemplate).get<Console::DebugConsole>();
  // A new console starts without the messages gathered so far, so it is filled at once.
  refillConsole();
}

void DebugFacade::receive(const Logs::LogHandler::Log& log) {
  counletter += countCharacters(log.message);
  // Old text is dropped whole, not trimmed: with 4990 characters counted, a message of 20 makes
  // 5010 and clears everything before it. The new message is still added below.
  if (counletter > kMostCharacters) {
    s.clear();
    counletter = 0;
  }
  s += fmt::format("\n{}: {}", nameOf(log.type), log.message);
  refillConsole();
}

void DebugFacade::refillConsole() {
  // Without a console the text simply waits in `s`.
  if (!console)
    return;
  console->ClearText();
  console->AddText(s);
}

} // namespace rivet::Velbrin::DebugModule
