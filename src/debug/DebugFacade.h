#pragma once

#include "debug/panel/LogHandler.h"

namespace rivet::Velbrin::DebugModule {

class SwipeHandler;
namespace Console {
class DebugConsole;
}

/// The hidden developer panel. Once a settings screen has unlocked it, it lasts for the run, and a swipe of several
/// fingers or one of `DebugSettings::editorKeys` shows and hides it.
class DebugFacade final : public Component {
public:
  /// Made on first use.
  static DebugFacade& instance();
  /// Makes sure that the panel exists.
  static bool Init();
  /// The panel exists and is shown. Asking does not make it.
  static bool isDebug();

  /// What the panel's custom button does.
  static const Action& CustomAction() { return instance().customAction; }
  static void SetCustomAction(Action action) { instance().customAction = std::move(action); }

private:
  void onCreate() override;
  void onUpdate() override;
  void show();
  void hide();
  void showStrip();
  void toggleMeter();
  void toggleConsole();
  void receive(const Logs::LogHandler::Log& log);
  void refillConsole();

  bool pIsDebug = false;
  /// It has been shown, and the log is captured from then on.
  bool isFirstOpen = false;
  Handle<Logs::LogHandler> logHandler;
  Handle<Console::DebugConsole> console;
  Handle<SwipeHandler> swipe;
  Action customAction;
  /// The console's text, and the characters of the messages in it.
  std::string s;
  std::size_t counletter = 0;
  bool showFPS = false;
};

} // namespace rivet::Velbrin::DebugModule
