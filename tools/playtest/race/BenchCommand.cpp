#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Stage.h"
#include "playtest/race/Racing.h"
#include "race/AIMove.h"
#include "race/RaceManager.h"
#include "race/effects/ShadowPool.h"
#include "race/layout/RaceScene.h"
#include "race/track/Location.h"
#include "race/track/Track.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

#include <ctime>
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
constexpr int kFramesBetweenPictures = 10;
/// The fastest of so many runs counts, since whatever else the machine does can only add time.
constexpr int kRounds = 5;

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

/// Takes the draw calls and paints nothing.
struct CountingTarget : RenderTarget {
  IVec2 size() const override { return world().screenSize; }
  void clear(Color) override {}
  void draw(const Batch&) override {}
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

/// Milliseconds on the given clock.
double timeOf(clockid_t clock, const Action& work) {
  timespec from{}, to{};
  clock_gettime(clock, &from);
  work();
  clock_gettime(clock, &to);
  return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

std::string registerTrack(int stretches) {
  std::string text;
  for (int i = 0; i < stretches; ++i)
    text += kBusyStretch;
  const std::string name = "bench" + std::to_string(stretches);
  registerScene(name, [=](Object& scene) {
    buildRaceScene(scene, Track::read(DataNode::parse(text, name)), Location::load(kPlan.location));
    scene.addChild("Crowd").add<Crowd>();
  });
  return name;
}

Figures measure(const SessionOptions& options, const std::string& scene) {
  Session session(options);
  prepareRace(session, kPlan);
  session.start(kSplashScene);
  session.frame();

  Figures figures;
  scenes().load(scene);
  figures.load = timeOf(CLOCK_THREAD_CPUTIME_ID, [&] {
    session.frame();
    session.frame(countPicture);
  });
  const RaceManager& race = *RaceManager::instance();

  while (!race.isStarted) {
    answerPrompts(session);
    session.frame();
  }

  const std::vector trucks = findComponents<Truck>(Search::All);
  Driver driver(kPlan.skill);
  for (int frame = 0; frame < kMeasuredFrames && race.isStarted && race.car->live(); ++frame) {
    driver.act();
    figures.frames.push_back(timeOf(CLOCK_THREAD_CPUTIME_ID, [&] { session.frame(); }));
    if (frame % kFramesBetweenPictures == 0) {
      figures.trucksShown += int(std::ranges::count_if(trucks, &Truck::running));
      const DrawStats drawn = countPicture();
      figures.overdraws.push_back(drawn.overdraw);
      figures.worst = {std::max(figures.worst.drawCalls, drawn.drawCalls),
                       std::max(figures.worst.overdraw, drawn.overdraw)};
    }
  }
  ++progress().game().currency;
  figures.save = timeOf(CLOCK_MONOTONIC, ProgressManager::SaveAll);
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

void run(const Arguments& arguments, Report& report) {
  SessionOptions options = arguments.session;
  options.dataDir.clear();
  const std::string usualTrack = registerTrack(kStretches);
  const std::string longTrack = registerTrack(kStretches * kLongerBy);
  Figures usual = measure(options, usualTrack);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Figures longer = measure(options, longTrack);
  for (int round = 1; round < kRounds; ++round) {
    keepBest(usual, measure(options, usualTrack));
    keepBest(longer, measure(options, longTrack));
  }

  std::ranges::sort(usual.frames);
  report["trucks_mean"] = rounded(double(usual.trucksShown) * kFramesBetweenPictures / double(usual.frames.size()));
  report["frames"] = usual.frames.size();
  report["frame_ms_mean"] = rounded(mean(usual.frames));
  report["frame_ms_p99"] = rounded(usual.frames[usual.frames.size() * 99 / 100]);
  report["draw_calls"] = usual.worst.drawCalls;
  report["overdraw"] = rounded(usual.worst.overdraw);
  report["overdraw_mean"] = rounded(mean(usual.overdraws));
  report["load_ms"] = rounded(usual.load);
  report["save_ms"] = rounded(usual.save);
  report["rss_mb"] = usage.ru_maxrss / 1024;
  report["long_track_ratio"] = rounded(mean(longer.frames) / mean(usual.frames));
}

const Command command("bench", "Measures the busiest race, and the same on a track ten times as long", {}, run);

} // namespace
} // namespace rivet::playtest
