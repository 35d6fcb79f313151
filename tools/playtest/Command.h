#pragma once

#include "playtest/Session.h"

#include <nlohmann/json.hpp>

#include <map>

namespace rivet::playtest {

/// The JSON object that a command prints as its last line.
using Report = nlohmann::ordered_json;

struct Arguments {
  SessionOptions session;
  /// By the parameter's name. One that was not given is absent.
  std::map<std::string, std::string> values;

  std::string text(const std::string& name, const std::string& fallback = {}) const;
  /// Nothing when it was not given; throws Failure when it is not within `low`..`high`.
  std::optional<int> integer(const std::string& name, int low, int high) const;
};

/// "FILE" must be given, in its place; "--truck" may be given, with a value.
struct Parameter {
  std::string name;
  std::string help;
};

/// A command of the tool, registered by being defined at file scope. It fails by throwing; what it has put in
/// the report by then is still printed.
struct Command {
  using Run = void (*)(const Arguments&, Report&);

  Command(std::string commandName, std::string commandHelp, std::vector<Parameter> commandParameters, Run commandRun);
  static std::vector<const Command*>& all();

  std::string name;
  std::string help;
  std::vector<Parameter> parameters;
  Run run;
};

/// Runs jobs 0 to `count` - 1, each in a process of its own and as many at once as there are cores. The report
/// of one that throws or crashes holds the reason as "error". No world may exist when this is called.
std::vector<Report> runInParallel(std::size_t count, const std::function<void(std::size_t, Report&)>& job);

} // namespace rivet::playtest
