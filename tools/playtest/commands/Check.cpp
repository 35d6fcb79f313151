/*
 * Gathers problems from the content checks and, for the full check, from every tour in each
 * language wanted. Both commands build a list of jobs, run them in parallel and merge what the
 * jobs wrote into their own reports. Finding any problem makes the command fail, after all of them
 * have been printed.
 */
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/text/Translations.h"
#include "engine/ui/Inspection.h"
#include "playtest/Command.h"
#include "playtest/Tours.h"

#include <iostream>
#include <set>

namespace rivet::playtest {
namespace {

using Job = std::function<void(Report& problems)>;

// The world exists as soon as the session does, so content is loaded without starting the game. A
// check reports through the log, where only errors count as problems.
void runContentCheck(const ContentCheck& check, Report& problems) {
  Session session;
  logMessages().add(&session, [&](const LogMessage& message) {
    if (message.level == LogLevel::Error)
      problems.push_back(check.name + ": " + message.text);
  });
  check.run();
}

// No picture is saved: each shot is a moment to examine the labels on the screen. A missing key
// may be reported at several shots, and `checkJobs` merges the repeats.
void checkTour(const std::filesystem::path& tour, const SessionOptions& options, Report& problems) {
  playTour(tour, options, [&](const std::string&) {
    for (const std::string& problem : ui::labelProblems())
      problems.push_back(options.language + ": " + problem);
    for (const std::string& key : translations().missingKeys())
      problems.push_back("there is no text for the key \"" + key + '"');
  });
}

std::vector<Job> allJobs(const SessionOptions& given, bool withTours) {
  std::vector<Job> jobs;
  // The job holds a reference, so the list of checks must outlive the jobs.
  for (const ContentCheck& check : contentChecks())
    jobs.emplace_back([&check](Report& problems) { runContentCheck(check, problems); });
  if (!withTours)
    return jobs;
  // Three languages and ten tours make 30 jobs; with a language given, only its ten remain.
  for (const Language& language : supportedLanguages()) {
    if (!given.language.empty() && given.language != language.code)
      continue;
    SessionOptions options = given;
    options.language = language.code;
    // Copied into the job, since the options and the path are gone when it runs.
    for (const auto& tour : tourFiles())
      jobs.emplace_back([=](Report& problems) { checkTour(tour, options, problems); });
  }
  return jobs;
}

void checkJobs(const std::vector<Job>& jobs, Report& report) {
  // A set, so that a problem found by several jobs is printed once, and in a steady order.
  std::set<std::string> problems(registrationFaults().begin(), registrationFaults().end());
  for (const Report& result :
       runInParallel(jobs.size(), [&](std::size_t index, Report&own) { jobs[index](own["problems"]); })) {
    for (const Report& problem : result.value("problems", Report()))
      problems.insert(problem.get<std::string>());
    // A job that broke off adds its error to the problems that it had already found.
    if (result.contains("error"))
      problems.insert(result["error"].get<std::string>());
  }

  for (const std::string& problem : problems)
    std::cerr << problem << '\n';
  // Stored before the throw, so that the report has them on failure too.
  report["problems"] = problems;
  if (!problems.empty())
    throw Failure(fmt::format("{} problems", problems.size()));
}

void check(const Arguments& arguments, Report& report) { checkJobs(allJobs(arguments.session, true), report); }

void checkContent(const Arguments& arguments, Report& report) { checkJobs(allJobs(arguments.session, false), report); }

const Command command("check", "Loads all content and looks for what is missing or does not fit", {}, check);
// The build runs this after baking, so that content that the game would refuse stops the build.
const Command contentCommand("content", "The same without the tours: every content file with its real loader", {},
                             checkContent);

} // namespace
} // namespace rivet::playtest
