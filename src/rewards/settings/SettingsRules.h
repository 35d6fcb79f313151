#pragma once

#include "engine/core/Component.h"

#include <span>
#include <string>
#include <string_view>

/// What both settings screens do to the game.
namespace rivet::options {

enum class Controls { LeftHanded, RightHanded, Tilt, Extra };

/// Saved at once. A number that is no scheme's gives the right-handed one.
void chooseControls(int scheme);
Controls chosenControls();

// These do not save.
void toggleMusic();
void toggleSound();
/// This one does.
void toggleGhost();

struct Flag {
  std::string_view language;
  const char* sprite;
  /// The names of its button and its marker in the map's settings.
  const char* button;
  const char* marker;
};
std::span<const Flag> flags();
/// Null for a code that has none.
const Flag* flagOf(std::string_view language);

/// Saves the choice and rewrites the texts of the loaded scenes. An unsupported code changes nothing.
void changeLanguage(std::string_view code);

/// Forgets everything, and starts over from the title.
void resetGame();

/// Asks for consent again, over the current screen. `window` keeps what the first call has loaded.
void showConsent(Component& owner, Handle<Object>& window);

/// Counts a press of the hidden switch. True at the one press that unlocks the debug panel.
bool countCheatPress(int& count);
void openDebugPanel();

} // namespace rivet::options
