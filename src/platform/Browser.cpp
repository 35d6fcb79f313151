/*
 * Logs each address, then passes it to SDL in interactive runs only; a failure is logged and not
 * returned.
 */
#include "platform/Browser.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>

namespace rivet::platform {

void openLink(const std::string& address) {
  logInfo("open link: {}", address);
  if (world().options.interactive && SDL_OpenURL(address.c_str()) != 0)
    logWarning("the link cannot be opened: {}", SDL_GetError());
}

} // namespace rivet::platform
