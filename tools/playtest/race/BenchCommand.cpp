#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "playtest/Stopwatch.h"
#include "playtest/race/Racing.h"
#include "race/AIMove.h"
#include "race/RaceManager.h"
#include "race/effects/ShadowPool.h"
#include "race/layout/RaceScene.h"
#include "race/track/Location.h"
#include "race/track/Track.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

#include <fmt/core.h>

#include <numeric>
#include <sys/resource.h>

namespace rivet::playtest {
namespace {

/// Water, things to smash and rockets to fire, close together.
constexpr std::string_view kBusyStretch = R"(
[[section]]
hills = 60
height = 1.5
count = 2
coins = { at = 4, count = 20 }
put.Rocket = { at = 5, count = 3 }
[[section]]
flat = 24
put.w1_vase1 = { at = 4, count = 4, every = 2 }
put.w1_wall = 16
put.Health = 20
[[section]]
pool = 26
depth = 2
put.Nitro = 20
)";
const RacePlan kPlan{.location = 1, .level = 3};
constexpr int kTrucks = 8;
constexpr int kStretches = 7;
constexpr int kLongerBy = 10;
constexpr int kMeasuredFrames = 25 * kFramesPerSecond;
constexpr int kLongestRace = 120 * kFramesPerSecond;
constexpr int kFramesBetweenPictures = 10;
/// The fastest of so many runs counts, since whatever else the machine does can only add time.
constexpr int kRounds = 5;
/// The most that a frame of the long track may cost, against one of the usual track: a frame's work must not grow
/// with what is out of view.
constexpr double kMostLongTrackRatio = 1.03;
/// While the long track seems to cost more than that, the rounds go on up to this many: a machine busy with other work
/// slows some rounds more than others, and every round brings the best times closer to the true ones.
constexpr int kMostRounds = 20;

/// Fills the grid, and makes every truck too tough to die, so that the race stays as crowded as it began.
class Crowd : public Component {
  void onStart() override {
    constexpr float kToughness = 1e5f;
    for (int count = RaceManager::instance()->totalCars; count < kTrucks; ++count) {
      Object& truck = *spawnAt("Car_Enemy_1_B", {4.0f * float(count), AIMove::kParkingHeight});
      truck.get<Car2DAIController>()->Init();
      truck.get<Car2DAIController>()->HealthLabel();
      ShadowPool::Add(truck, 1);
    }
    for (Truck* truck : findComponents<Truck>())
      truck->HealthModule.UpdateModuleValue(kToughness);
  }
};

/// Paints nothing, but unpacks each page as a window would have to.
struct CountingTarget : RenderTarget {
  IVec2 size() const override { return world().screenSize; }
  void clear(Color) override {}
  void draw(const Batch& batch) override {
    if (batch.texture)
      batch.texture->bitmap();
  }
};

struct Figures {
  std::vector<double> frames;
  DrawStats worst;
  std::vector<double> overdraws;
  double load = 0;
  double save = 0;
  /// Summed over the pictures.
  int trucksShown = 0;
};

DrawStats countPicture() {
  CountingTarget target;
  return service<Stage>().draw(target);
}

double processorTimeOf(const Action& work) {
  const Stopwatch stopwatch;
  work();
  return stopwatch.milliseconds();
}

/// The save after a race, with its new ghost, when every level has one. The wait for the disk counts too.
double timeFullSave() {
  constexpr int kGhostFrames = 45 * kFramesPerSecond;
  std::string ghost;
  for (int frame = 0; frame < kGhostFrames; ++frame)
    ghost += fmt::format("{:.2f} 12.34 355;", frame * 0.6);
  for (int location = 1; location <= kLocationCount; ++location)
    for (int level = 1; level <= kLevelsPerLocation; ++level)
      preferences().setText(GhostTape::recordName(location, level, 0), ghost);
  ProgressManager::SaveAll();

  const Stopwatch stopwatch(CLOCK_MONOTONIC);
  ++progress().game().currency;
  preferences().setText(GhostTape::recordName(1, 1, 0), ghost.substr(1));
  ProgressManager::SaveAll();
  return stopwatch.milliseconds();
}

std::string registerTrack(int stretches) {
  std::string text;
  for (int i = 0; i < stretches; ++i)
    text += kBusyStretch;
  std::string name = "bench" + std::to_string(stretches);
  registerScene(name, [=](Object& scene) {
    buildRaceScene(scene, Track::read(DataNode::parse(text, name)), Location::load(kPlan.location));
    scene.addChild("Crowd").add<Crowd>();
  });
  return name;
}

/// The whole of the plan's level, or the first frames of a scene that takes its place.
Figures measure(const SessionOptions& options, const RacePlan& plan, const std::string& scene = {}) {
  Session session(options);
  const std::string level = prepareRace(session, plan);
  session.start(kSplashScene);
  session.frame();

  Figures figures;
  scenes().load(scene.empty() ? level : scene);
  figures.load = processorTimeOf([&] {
    session.frame();
    session.frame(countPicture);
  });
  const RaceManager& race = *RaceManager::instance();

  while (!race.isStarted) {
    answerPrompts(session);
    session.frame();
  }

  const std::vector trucks = findComponents<Truck>(Search::All);
  Driver driver(plan.skill);
  const int lastFrame = scene.empty() ? kLongestRace : kMeasuredFrames;
  for (int frame = 0; frame < lastFrame && race.isStarted && race.car->live(); ++frame) {
    answerPrompts(session);
    driver.act();
    figures.frames.push_back(processorTimeOf([&] { session.frame(); }));
    if (frame % kFramesBetweenPictures == 0) {
      figures.trucksShown += int(std::ranges::count_if(trucks, &Truck::running));
      const DrawStats drawn = countPicture();
      figures.overdraws.push_back(drawn.overdraw);
      figures.worst = {std::max(figures.worst.drawCalls, drawn.drawCalls),
                       std::max(figures.worst.overdraw, drawn.overdraw)};
    }
  }
  figures.save = timeFullSave();
  return figures;
}

/// Runs are alike frame for frame, so each frame's best time can be kept.
void keepBest(Figures& best, const Figures& again) {
  for (std::size_t i = 0; i < best.frames.size(); ++i)
    best.frames[i] = std::min(best.frames[i], again.frames.at(i));
  best.save = std::min(best.save, again.save);
}

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double rounded(double value) { return std::round(value * 1000) / 1000; }

void addTo(Report& report, Figures figures) {
  std::ranges::sort(figures.frames);
  report["trucks_mean"] = rounded(double(figures.trucksShown) / double(figures.overdraws.size()));
  report["frames"] = figures.frames.size();
  report["frame_ms_mean"] = rounded(mean(figures.frames));
  report["frame_ms_p99"] = figures.frames[figures.frames.size() * 99 / 100];
  report["draw_calls"] = figures.worst.drawCalls;
  report["overdraw"] = rounded(figures.worst.overdraw);
  report["overdraw_mean"] = rounded(mean(figures.overdraws));
  report["load_ms"] = figures.load;
  report["save_ms"] = figures.save;
}

void benchBusyTrack(const SessionOptions& options, Report& report) {
  const std::string usualTrack = registerTrack(kStretches);
  const std::string longTrack = registerTrack(kStretches * kLongerBy);
  Figures usual = measure(options, kPlan, usualTrack);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Figures longer = measure(options, kPlan, longTrack);
  const auto ratio = [&] { return mean(longer.frames) / mean(usual.frames); };
  int rounds = 1;
  for (; rounds < kRounds || (ratio() > kMostLongTrackRatio && rounds < kMostRounds); ++rounds) {
    // Each track goes first in every other round, so that a machine growing busier or quieter favours neither.
    const bool usualFirst = rounds % 2 == 0;
    keepBest(usualFirst ? usual : longer, measure(options, kPlan, usualFirst ? usualTrack : longTrack));
    keepBest(usualFirst ? longer : usual, measure(options, kPlan, usualFirst ? longTrack : usualTrack));
  }
  addTo(report, usual);
  report["rss_mb"] = usage.ru_maxrss / 1024;
  report["rounds"] = rounds;
  report["long_track_ratio"] = rounded(ratio());
  if (ratio() > kMostLongTrackRatio)
    throw Failure(fmt::format("a frame of the track ten times as long costs {:.3f} times as much, more than {}: some "
                              "work of the frame grows with what is out of view",
                              ratio(), kMostLongTrackRatio));
}

/// Prints a row a level, and reports the worst of each figure.
void benchLevels(const SessionOptions& options, int location, std::optional<int> only, Report& report) {
  for (int level = only.value_or(1); level <= only.value_or(kLevelsPerLocation); ++level) {
    const RacePlan plan{.location = location, .level = level};
    Figures best = measure(options, plan);
    for (int round = 1; round < (only ? kRounds : 1); ++round)
      keepBest(best, measure(options, plan));
    Report row;
    addTo(row, best);
    fmt::print("{}-{} {}\n", location, level, row.dump());
    for (const auto& [name, figure] : row.items())
      report[name] = std::max(report.value(name, Report(0)), figure);
  }
}

void run(const Arguments& arguments, Report& report) {
  SessionOptions options = arguments.session;
  options.dataDir.clear();
  const std::optional<int> level = arguments.integer("--level", 1, kLevelsPerLocation);
  if (const std::optional<int> location = arguments.integer("--location", 1, kLocationCount))
    benchLevels(options, *location, level, report);
  else if (level)
    throw Failure("--level needs --location");
  else
    benchBusyTrack(options, report);
}

const Command command("bench", "Measures the busiest race, and the same on a track ten times as long",
                      {{"--location", "Each level of this location instead, once"},
                       {"--level", "Only this level of it, as the best of several runs"}},
                      run);

} // namespace
} // namespace rivet::playtest
