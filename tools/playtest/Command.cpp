#include "playtest/Command.h"

#include "engine/core/Content.h"
#include "playtest/Script.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace rivet::playtest {
namespace {

[[noreturn]] void runChild(const std::function<void(Report&)>& job, const std::filesystem::path& reportFile) {
  Report report = Report::object();
  try {
    job(report);
  } catch (const std::exception& error) {
    report["error"] = error.what();
  }
  std::ofstream(reportFile) << report.dump(-1, ' ', false, Report::error_handler_t::replace);
  // Not _exit: the leak checker runs at exit.
  std::exit(0);
}

/// The processors that this process may run on, which `taskset` may have narrowed to fewer than the machine has.
unsigned processorsAllowed() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    return unsigned(std::max(CPU_COUNT(&allowed), 1));
  return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

std::string Arguments::text(const std::string& name, const std::string& fallback) const {
  const auto value = values.find(name);
  return value == values.end() ? fallback : value->second;
}

std::optional<int> Arguments::integer(const std::string& name, int low, int high) const {
  if (!values.contains(name))
    return std::nullopt;
  try {
    return Words(text(name)).integer(low, high);
  } catch (const Failure& failure) {
    throw Failure(name + ": " + failure.what());
  }
}

Command::Command(std::string commandName, std::string commandHelp, std::vector<Parameter> commandParameters,
                 Run commandRun)
    : name(std::move(commandName)), help(std::move(commandHelp)), parameters(std::move(commandParameters)),
      run(commandRun) {
  all().push_back(this);
}

std::vector<const Command*>& Command::all() {
  static std::vector<const Command*> commands;
  return commands;
}

std::vector<Report> runInParallel(std::size_t count, const std::function<void(std::size_t, Report&)>& job) {
  const TemporaryFolder folder;
  const auto reportFile = [&](std::size_t index) { return folder.path() / std::to_string(index); };
  std::vector<Report> reports(count);
  std::map<pid_t, std::size_t> running;
  const unsigned most = processorsAllowed();

  for (std::size_t next = 0; next < count || !running.empty();) {
    if (next < count && running.size() < most) {
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0)
        throw Failure("cannot start another process");
      if (child == 0)
        runChild([&](Report& report) { job(next, report); }, reportFile(next));
      running[child] = next++;
    } else if (int status = 0; const auto done = running.extract(::wait(&status))) {
      const auto text = readFile(reportFile(done.mapped()));
      reports[done.mapped()] = status == 0 && text
                                   ? Report::parse(*text)
                                   : Report{{"error", fmt::format("the process died with status {}", status)}};
    }
  }
  return reports;
}

} // namespace rivet::playtest
