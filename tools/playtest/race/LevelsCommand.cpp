/*
 * Races the chosen levels, retries those still open, and turns the results into tables, a report
 * and a pass or failure. One vector of Outcome runs through it all: chosenLevels fills it, lacking
 * picks pointers into it, race appends results through them, and the print functions read it. The
 * vector must therefore not grow once racing has begun. Each Outcome keeps its first races ahead
 * of its retries, which printSummary depends on.
 */
#include "app/Tables.h"
#include "playtest/race/Racing.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace rivet::playtest {
namespace {

constexpr int kMostSeeds = 50;

void printHeading() {
  fmt::print("level seed truck aim     end      place  time mission          won coins kills rams flips smashed "
             "health company overtakes first_kill tags hidden\n");
}

void printRow(const RacePlan& plan, std::uint64_t seed, const Report& run) {
  fmt::print("{}-{:<3} {:4} ", plan.location, plan.level, seed);
  // A race that failed may lack the other fields, so its row ends here.
  if (run.contains("error"))
    return fmt::print("FAULT: {}\n", run["error"].get<std::string>());
  const auto number = [&](const char* key) { return run[key].get<int>(); };
  fmt::print(
      "{:5} {:7} {:8} {:3}/{} {:5.1f} {:16} {:3} {:5} {:5} {:4} {:5} {:7} {:5}% {:6}% {:9} {:10} {:3}% {:5.1f}s\n",
      run["outfit"].get<std::string>(), plan.aim == Aim::Mission ? "mission" : "place",
      run["finished"] ? "finished" : fmt::format("x={}", number("x")), number("place"), number("trucks"),
      run["seconds"].get<double>(), run["goal"].get<std::string>(), run["mission"] ? "yes" : "NO", number("coins"),
      number("kills"), number("rams"), number("flips"), number("obstacles"), number("health"), number("company"),
      number("overtakes"), number("first_kill"), number("tag_overlaps"), run["hidden_seconds"].get<double>());
  for (const Report& fault : run["faults"])
    fmt::print("           FAULT: {}\n", fault.get<std::string>());
}

/// What the runs of one level have shown so far.
struct Outcome {
  // Serves as a pattern: race copies it and sets the aim of each run, so a run's own plan can
  // differ from this one.
  RacePlan plan;
  std::vector<std::tuple<RacePlan, std::uint64_t, Report>> runs = {};

  int count(bool (*holds)(const Report&)) const {
    return int(std::ranges::count_if(runs, [&](const auto& run) { return holds(std::get<Report>(run)); }));
  }
};

bool finished(const Report& run) { return run.value("finished", false); }
// The place is read only once the race is known to be finished, since a report with an error may
// have no such field, and a const report must not be indexed with a missing key.
bool cameFirst(const Report& run) { return finished(run) && run["place"] == 1; }
bool metMission(const Report& run) { return run.value("mission", false); }
// The error is tested first for the same reason: the list of faults may be missing beside it.
bool faulted(const Report& run) { return run.contains("error") || !run["faults"].empty(); }

/// Races each of the levels with `seeds` seeds from `firstSeed` on.
void race(const std::vector<Outcome*>& levels, SessionOptions options, std::uint64_t firstSeed, int seeds, Aim aim) {
  // Jobs are numbered level by level. With 3 seeds from 10 on, job 7 is the level at index 2 (7 /
  // 3) with seed 11 (10 + 7 % 3).
  const auto planOf = [&](std::size_t job) {
    RacePlan plan = levels[job / std::size_t(seeds)]->plan;
    plan.aim = aim;
    return plan;
  };
  const auto seedOf = [&](std::size_t job) { return firstSeed + job % std::size_t(seeds); };
  // A shared folder would carry progress from one race into another, so --data-dir is not used
  // here.
  options.dataDir.clear();
  const std::vector reports = runInParallel(levels.size() * std::size_t(seeds), [&](std::size_t job, Report& report) {
    options.seed = seedOf(job);
    Session session(options);
    runRace(session, planOf(job), report);
  });
  // Results are appended after all jobs are done and in job order, so each level gets its runs in
  // order of seed, whatever order they ended in.
  for (std::size_t job = 0; job < reports.size(); ++job)
    levels[job / std::size_t(seeds)]->runs.emplace_back(planOf(job), seedOf(job), reports[job]);
}

/// One line per location of the first races alone, before any retry, and the share of its levels that were won at
/// all. Adds "wins" to the report: first places of the first races, per location and level.
void printSummary(const std::vector<Outcome>& levels, std::size_t seeds, Report& report) {
  struct Tally {
    int levels = 0, races = 0, finished = 0, first = 0, missions = 0, places = 0, wonAtAll = 0;
  };
  std::map<int, Tally> tallies;
  Tally all;
  for (const Outcome& level : levels) {
    // Retries sit behind the first races and are cut off here, or levels that were raced again
    // would weigh more than the others.
    const std::size_t races = std::min(seeds, level.runs.size());
    int wins = 0;
    for (std::size_t run = 0; run < races; ++run) {
      const Report& result = std::get<Report>(level.runs[run]);
      for (Tally* tally : {&tallies[level.plan.location], &all}) {
        ++tally->races;
        tally->finished += finished(result);
        tally->first += cameFirst(result);
        tally->missions += metMission(result);
        tally->places += result.value("place", 0);
      }
      wins += cameFirst(result);
    }
    report["wins"][std::to_string(level.plan.location)][std::to_string(level.plan.level)] = wins;
    for (Tally* tally : {&tallies[level.plan.location], &all}) {
      ++tally->levels;
      // Unlike the figures above, this looks at every run of the level, retries included.
      tally->wonAtAll += level.count(cameFirst) > 0;
    }
  }
  // Percentages rounded to the nearest whole: 2 of 3 gives (200 + 1) / 3 = 67. An empty whole
  // gives 0 instead of a division by zero.
  const auto share = [](int part, int whole) { return whole == 0 ? 0 : (part * 100 + whole / 2) / whole; };
  const auto printTally = [&](const std::string& name, const Tally& tally) {
    fmt::print("{:8} {:6} {:5} {:8}% {:5}% {:5.2f} {:8}% {:9}%\n", name, tally.levels, tally.races,
               share(tally.finished, tally.races), share(tally.first, tally.races),
               double(tally.places) / std::max(tally.races, 1), share(tally.missions, tally.races),
               share(tally.wonAtAll, tally.levels));
  };
  fmt::print("\nlocation levels races finished first place mission won_at_all\n");
  for (const auto& [location, tally] : tallies)
    printTally(std::to_string(location), tally);
  printTally("all", all);
  report["first_share"] = share(all.first, all.races);
  report["mission_share"] = share(all.missions, all.races);
}

/// How many races each level took, and how many of them were distinct (two with the same path are one race).
void printRaces(const std::vector<Outcome>& levels, Report& report) {
  fmt::print("\nlevel races distinct\n");
  int repeated = 0;
  for (const Outcome& level : levels) {
    std::set<std::string> paths;
    for (const auto& run : level.runs)
      if (const Report& result = std::get<Report>(run); result.contains("hash"))
        paths.insert(result["hash"].get<std::string>());
    const int races = int(level.runs.size()), distinct = int(paths.size());
    fmt::print("{}-{:<3} {:5} {:8}\n", level.plan.location, level.plan.level, races, distinct);
    report["races_by_level"][std::to_string(level.plan.location)][std::to_string(level.plan.level)] = races;
    // Races without a hash have no path to compare and are not repeats: 4 races, one without a
    // hash and the others on 2 paths, give 4 - 2 - 1 = 1.
    repeated += races - distinct - level.count([](const Report& run) { return !run.contains("hash"); });
  }
  report["repeated_races"] = repeated;
}

// A level without runs lacks every success, so before the first races this returns all of them.
std::vector<Outcome*> lacking(std::vector<Outcome>& levels, bool (*success)(const Report&)) {
  std::vector<Outcome*> found;
  for (Outcome& level : levels)
    if (level.count(success) == 0)
      found.push_back(&level);
  return found;
}

std::vector<Outcome> chosenLevels(const Arguments& arguments) {
  const std::optional onlyLocation = arguments.integer("--location", 1, kLocationCount);
  const std::optional onlyLevel = arguments.integer("--level", 1, kLevelsPerLocation);
  std::vector<Outcome> levels;
  // A missing option matches every number, so without either all levels are chosen.
  for (int location = 1; location <= kLocationCount; ++location)
    for (int level = 1; level <= kLevelsPerLocation; ++level)
      if (onlyLocation.value_or(location) == location && onlyLevel.value_or(level) == level)
        levels.push_back({planFor(location, level, arguments)});
  return levels;
}

void run(const Arguments& arguments, Report& report) {
  std::vector levels = chosenLevels(arguments);
  const int seeds = arguments.integer("--seeds", 1, kMostSeeds).value_or(1);
  // The driver and the aim are read from the first level on behalf of all, which needs at least
  // one level to be chosen.
  const bool skilled = levels.front().plan.skill == Skill::Skilled;
  const int retries = arguments.integer("--retries", 0, kMostSeeds).value_or(skilled ? 3 : 0);
  const std::uint64_t seed = arguments.session.seed;

  race(lacking(levels, finished), arguments.session, seed, seeds, levels.front().plan.aim);
  // Every retry is a race of its own: its seed is none that the first races or an earlier retry had.
  std::uint64_t nextSeed = seed + std::uint64_t(seeds);
  for (int retry = 0; retry < retries; ++retry) {
    // The list is drawn up anew for each call, so a level whose mission retry also came first is
    // not raced again for its place. With seed 5 and 2 seeds, the first races use 5 and 6, the
    // first retry 7 and 8, the next 9 and 10.
    race(lacking(levels, metMission), arguments.session, nextSeed++, 1, Aim::Mission);
    race(lacking(levels, cameFirst), arguments.session, nextSeed++, 1, Aim::Place);
  }

  printHeading();
  for (const Outcome& level : levels)
    for (const auto& [plan, runSeed, result] : level.runs)
      printRow(plan, runSeed, result);
  printRaces(levels, report);
  printSummary(levels, std::size_t(seeds), report);
  // Counts levels with at least one such run, so one faulty race among many is enough to count its
  // level.
  const auto levelsThat = [&](bool (*holds)(const Report&)) { return levels.size() - lacking(levels, holds).size(); };
  report["levels"] = levels.size();
  report["finished"] = levelsThat(finished);
  report["first"] = levelsThat(cameFirst);
  report["missions"] = levelsThat(metMission);
  report["faults"] = levelsThat(faulted);
  int overlapping = 0, hiddenSpells = 0, races = 0;
  double longestHidden = 0;
  for (const Outcome& level : levels)
    for (const auto& [plan, runSeed, result] : level.runs)
      if (!result.contains("error")) {
        // Failed races are left out, so this can be lower than the sum of races_by_level.
        ++races;
        overlapping += result["tag_overlaps"].get<int>() > 0;
        hiddenSpells += result["hidden_spells"].get<int>();
        longestHidden = std::max(longestHidden, result["hidden_seconds"].get<double>());
      }
  report["races_with_tag_overlaps"] = overlapping;
  report["races"] = races;
  report["hidden_spells"] = hiddenSpells;
  report["hidden_seconds"] = longestHidden;
  // Levels that were not won do not fail the command, but a fault does, and the report is complete
  // by then.
  if (levelsThat(faulted) > 0)
    throw Failure("a truck is stuck, inside the ground or out of the world, or a race failed");
}

const Command
    command("levels", "Drives every level, and counts those that were finished, won and whose mission was met",
            {{"--location", "Only this location"},
             {"--level", "Only this level of each location"},
             {"--seeds", "Race each level with this many seeds"},
             {"--retries", "Further races for a first place or a mission that is still open; 3 for the skilled"},
             {"--truck", fmt::format("0 to {}; by default the one that each level is meant for", kTruckCount - 1)},
             {"--upgrades", "The level of every upgrade line, 0 to 5, or to 6 for ALIEN and DRAGON"},
             {"--aim", "Of the first races: place (the default) or mission"},
             {"--driver", "skilled (the default), idle, fire (rockets only) or mash (turbo and rockets)"}},
            run);

} // namespace
} // namespace rivet::playtest
