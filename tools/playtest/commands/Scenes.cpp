/*
 * Opens each registered scene in a session of its own, in parallel, and fails only after all have
 * been tried, naming those that went wrong.
 */
#include "engine/core/Catalogue.h"
#include "engine/render/Display.h"
#include "playtest/Command.h"

#include <iostream>

namespace rivet::playtest {
namespace {

constexpr double kSecondsEach = 2;

void openEveryScene(const Arguments& arguments, Report& report) {
  const auto names = sceneNames();
  const auto results = runInParallel(names.size(), [&](std::size_t index, Report&) {
    SessionOptions options = arguments.session;
    // Parallel sessions must not share one folder of progress, so a given --data-dir is ignored.
    options.dataDir.clear();
    Session session(options);
    session.start(names[index]);
    session.wait(kSecondsEach);
    session.frame([] { takePicture(); });
    session.quit();
  });

  report["scenes"] = names;
  // Set up front, so that a run without failures reports an empty list.
  report["failed"] = Report::array();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (results[i].contains("error")) {
      std::cerr << names[i] << ": " << results[i]["error"].get<std::string>() << '\n';
      report["failed"].push_back(names[i]);
    }
  if (!report["failed"].empty())
    throw Failure("some scenes failed");
}

const Command command("scenes", "Opens every registered scene for two seconds", {}, openEveryScene);

} // namespace
} // namespace rivet::playtest
