#include "playtest/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace rivet::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

struct KnownStep {
  Step::Run run;
  Step::When when;
};

std::map<std::string, KnownStep>& steps() {
  static std::map<std::string, KnownStep> known;
  return known;
}

void playLine(Session& session, Words words, const std::string& firstScene) {
  std::string name = words.text();
  if (!steps().contains(name) && !words.empty())
    name += ' ' + words.text();
  const auto step = steps().find(name);
  if (step == steps().end())
    throw Failure(fmt::format("there is no step \"{}\"", name));
  if (step->second.when == Step::InGame && !session.started())
    session.start(firstScene);
  step->second.run(session, words);
  if (!words.empty())
    throw Failure(fmt::format("\"{}\" is one word too many", words.text()));
  session.failOnErrors();
}

} // namespace

Words::Words(std::string_view line) {
  for (std::size_t at = line.find_first_not_of(kBlanks); at != line.npos && line[at] != '#';
       at = line.find_first_not_of(kBlanks, at)) {
    const bool quoted = line[at] == '"';
    const std::size_t end = quoted ? line.find('"', ++at) : std::min(line.find_first_of(kBlanks, at), line.size());
    if (end == line.npos)
      throw Failure("a quote is not closed");
    std::string word;
    for (std::size_t i = at; i < end; ++i) {
      // In quotes, \n stands for a line break.
      const bool lineBreak = quoted && line.substr(i, 2) == "\\n";
      word += lineBreak ? '\n' : line[i];
      i += lineBreak;
    }
    words_.push_back({std::move(word), quoted});
    at = end + quoted;
  }
}

Word Words::word() {
  if (empty())
    throw Failure("a word is missing");
  return words_[next_++];
}

double Words::number() {
  const std::string digits = text();
  const char* end = digits.data() + digits.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), end, value);
  if (error != std::errc() || stop != end || !(std::abs(value) < 1e12))
    throw Failure(fmt::format("\"{}\" is not a number", digits));
  return value;
}

int Words::integer(int low, int high) {
  const double value = number();
  if (value < low || value > high || value != std::trunc(value))
    throw Failure(fmt::format("{} is not a whole number from {} to {}", value, low, high));
  return int(value);
}

bool Words::take(std::string_view expected) {
  const bool found = !empty() && words_[next_].text == expected;
  next_ += found;
  return found;
}

Step::Step(std::string name, Run run, When when) { steps().emplace(std::move(name), KnownStep{run, when}); }

std::vector<std::string> stepNames() {
  std::vector<std::string> names;
  for (const auto& [name, step] : steps())
    names.push_back(name);
  return names;
}

void playScript(Session& session, std::string_view script, std::string_view name, const std::string& firstScene) {
  for (int number = 1; !script.empty(); ++number) {
    const std::string_view line = script.substr(0, script.find('\n'));
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    try {
      if (const Words words(line); !words.empty())
        playLine(session, words, firstScene);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
}

} // namespace rivet::playtest
