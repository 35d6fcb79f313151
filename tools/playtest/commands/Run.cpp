/*
 * Plays a script from a file or standard input in one session, and reports the scene, state and
 * frame count in which it ended, even when the script fails.
 */
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "playtest/Command.h"
#include "playtest/Screen.h"

#include <iostream>
#include <iterator>

namespace rivet::playtest {
namespace {

void describeEnd(const Session& session, Report& report) {
  report["scene"] = scenes().mainName();
  report["state"] = session.started() ? gameStateName() : "None";
  report["frames"] = session.frames();
}

void run(const Arguments& arguments, Report& report) {
  const std::string file = arguments.text("FILE");
  // Standard input always yields a script, if only an empty one; only readFile can come back
  // without one.
  const auto script = file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : readFile(file);
  if (!script)
    throw Failure("cannot read " + file);

  Session session(arguments.session);
  try {
    playScript(session, *script, file, arguments.text("--scene"));
  } catch (const Failure&) {
    std::cerr << "On the screen:\n" << describeScreen();
    // Filled in before the rethrow, while the session still exists to be asked.
    describeEnd(session, report);
    throw;
  }
  describeEnd(session, report);
  session.quit();
}

const Command command("run", "Plays a script",
                      {{"FILE", "The script, or - for standard input"}, {"--scene", "Start in this scene"}}, run);

} // namespace
} // namespace rivet::playtest
