#pragma once

#include "playtest/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rivet {

/// The whole game, played by script steps, with its state open to the test in between.
/// It starts at the first step that needs it running, so the test can prepare a save before that.
class PlayTest : public testing::Test {
protected:
  /// One step a line. A step that fails ends the test, naming the line that called this. Both compilers that read
  /// the tree fill in the built-in defaults; clang 14 has no std::source_location with GCC's library.
  void play(std::string_view steps, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    try {
      playtest::playScript(session, steps, "step");
    } catch (const playtest::Failure& failure) {
      throw playtest::Failure(std::string(file) + ':' + std::to_string(line) + ": " + failure.what() +
                              "\nOn the screen:\n" + playtest::describeScreen());
    }
  }

  playtest::Session session;
};

} // namespace rivet
