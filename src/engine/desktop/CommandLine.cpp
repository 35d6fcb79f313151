/*
 * Binds each option to a field of one CommandLine, lets CLI11 fill them in, and reads the window
 * size from its text only once parsing has succeeded.
 */
#include "engine/desktop/CommandLine.h"

#include "engine/render/ScreenSize.h"

#include <CLI/CLI.hpp>

namespace rivet {

std::optional<CommandLine> parseCommandLine(int argc, char** argv, const std::string& description) {
  CommandLine line;
  std::string size = "1280x720";
  CLI::App app(description);
  app.add_option("--data-dir", line.dataDir, "Where progress is kept")->type_name("DIR");
  app.add_option("--scene", line.scene, "Open this scene in place of the opening ones")->type_name("NAME");
  app.add_option("--size", size, "The window's size")->type_name("WxH");
  app.add_flag("--fullscreen", line.window.fullscreen, "Fill the screen");
  app.add_flag("--timings", line.timings, "Print a line for each picture, for tools/measure-window");
  app.add_flag("--verbose", line.verbose,
               "Print each scene and state as it is entered, for the tools that drive a window");
  try {
    // CLI11 reports a request for help by throwing Success, which is caught here; its errors are
    // of other types and pass through to the caller.
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    app.exit(help);
    return std::nullopt;
  }
  line.window.size = parseScreenSize(size);
  return line;
}

} // namespace rivet
