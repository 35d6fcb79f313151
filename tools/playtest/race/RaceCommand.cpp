/*
 * Drives one race picked by location and level, with the run's figures going to the report. With
 * `--shots` it also saves pictures during the race and one after it; without it, `shoot` returns
 * before touching the disk.
 */
#include "app/Tables.h"
#include "engine/render/Display.h"
#include "playtest/race/Racing.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

constexpr int kFramesBetweenShots = 2 * kFramesPerSecond;

void run(const Arguments& arguments, Report& report) {
  const RacePlan plan = planFor(*arguments.integer("LOCATION", 1, kLocationCount),
                                *arguments.integer("LEVEL", 1, kLevelsPerLocation), arguments);
  const std::filesystem::path shots = arguments.text("--shots");
  const auto shoot = [&](const std::string& name) {
    if (shots.empty())
      return;
    // Does nothing when the folder is already there, so each shot may call it.
    std::filesystem::create_directories(shots);
    takePicture().savePng(shots / fmt::format("{}_{}_{}.png", plan.location, plan.level, name));
  };

  Session session(arguments.session);
  int frames = 0;
  runRace(session, plan, report, [&] {
    // The count goes up before the name is made: at 60 frames a second the shots fall on frames 1,
    // 121 and 241, and integer division names them 000, 002 and 004.
    if (frames++ % kFramesBetweenShots == 0)
      shoot(fmt::format("{:03}", frames / kFramesPerSecond));
  });
  session.wait(0.25);
  shoot("end");
  session.quit();
}

const Command
    command("race", "Drives one race",
            {{"LOCATION", "1 to 6"},
             {"LEVEL", "1 to 13"},
             {"--truck", fmt::format("0 to {}; by default the one that the level is meant for", kTruckCount - 1)},
             {"--upgrades", "The level of every upgrade line, 0 to 5, or to 6 for ALIEN and DRAGON"},
             {"--driver", "skilled (the default), idle, fire (rockets only) or mash (turbo and rockets)"},
             {"--aim", "place (the default) or mission"},
             {"--shots", "A folder for a picture every two seconds"}},
            run);

} // namespace
} // namespace rivet::playtest
