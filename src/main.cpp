/*
 * Starts the game: the command line is parsed, the content checked, the world built, the window
 * opened and control handed to the main loop. Each step relies on those before it, so their order
 * is part of the design. A std::exception from any step ends up in main(), which prints one line
 * and returns 1.
 */
#include "app/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/CommandLine.h"
#include "engine/desktop/MainLoop.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "engine/text/Translations.h"

#include <cstdio>
#include <random>

using namespace rivet;

namespace {

/// What every screen reads. A damaged file is refused here in one line, rather than logged at each use.
void readCommonContent() {
  // The results are dropped: these calls are made only so that a failure to load comes now.
  service<Font>();
  translations().table();
  allClips();
  requireAtlasPages();
  for (const ContentCheck& check : contentChecks())
    if (check.atStart)
      check.run();
}

void play(CommandLine line) {
  if (line.verbose)
    setPrintedLogLevel(LogLevel::Info);
  quitOnHangUp();
  // What cannot work is refused before a window opens.
  readContent("art/index.tsv");
  requireCompleteCatalogue();
  // An empty name asks for no particular scene and skips the check.
  if (!line.scene.empty() && !findScene(line.scene))
    throw std::invalid_argument("there is no scene \"" + line.scene + '"');
  // Declared before the display, so the world is destroyed after it.
  World game({.dataDir = line.dataDir.empty() ? defaultDataDir() : line.dataDir,
              .seed = std::random_device()(),
              .systemLanguage = systemLanguage(),
              .interactive = true});
  preferences();
  readCommonContent();

  line.window.title = "Rivetmaw";
  line.window.icon = "icon_truck";
  Display display(line.window);
  game.makeStartServices();
  activateLevelOf(line.scene);
  startGame(line.scene);
  runMainLoop(display, line.timings);
}

} // namespace

int main(int argc, char** argv) {
  returnLargeBlocksWhenFreed();
  try {
    // When parsing gives back no command line, nothing is played and the exit status is still 0.
    if (const auto line = parseCommandLine(argc, argv, "Rivetmaw: armed trucks, hills, flips and rockets."))
      play(*line);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rivetmaw: %s\n", error.what());
    return 1;
  }
}
