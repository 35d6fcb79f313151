#pragma once

#include "playtest/Session.h"

#include <string_view>
#include <vector>

namespace rivet::playtest {

struct Word {
  std::string text;
  bool quoted = false;
};

/// The words of a script line that are still to be read. Reading what is not there throws Failure.
class Words {
public:
  explicit Words(std::string_view line);

  bool empty() const { return next_ == words_.size(); }
  Word word();
  std::string text() { return word().text; }
  double number();
  double numberOr(double fallback) { return empty() ? fallback : number(); }
  /// Within `low`..`high`, both included.
  int integer(int low, int high);
  /// Takes the next word if it is this one.
  bool take(std::string_view expected);

private:
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

/// A kind of script line, registered by being defined at file scope. Its name may be two words, as in
/// "until scene". The game is started first, unless the step is one that prepares the run.
struct Step {
  enum When { InGame, Anytime };
  using Run = void (*)(Session&, Words&);

  Step(std::string name, Run run, When when = InGame);
};

/// Of every kind of script line, in order.
std::vector<std::string> stepNames();

/// Throws Failure, whose message begins with the script's name and line. An implied start opens `firstScene`.
void playScript(Session& session, std::string_view script, std::string_view name, const std::string& firstScene = {});

} // namespace rivet::playtest
