/*
 * Finds keys by SDL's scancode names; the enum shares SDL's numbers, so a scancode becomes a Key
 * by plain cast.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

namespace rivet {

static_assert(kKeyCount == SDL_NUM_SCANCODES && int(Key::LeftShift) == SDL_SCANCODE_LSHIFT);

std::optional<Key> keyNamed(const std::string& name) {
  const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(Key(code));
}

} // namespace rivet
