#pragma once

#include "playtest/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

namespace rivet {

/// The whole game, played by script steps, with its state open to the test in between.
/// It starts at the first step that needs it running, so the test can prepare a save before that.
class PlayTest : public testing::Test {
protected:
  /// One step a line. A step that fails ends the test.
  void play(std::string_view steps, std::source_location caller = std::source_location::current()) {
    try {
      playtest::playScript(session, steps, "step");
    } catch (const playtest::Failure& failure) {
      throw playtest::Failure(std::string(caller.file_name()) + ':' + std::to_string(caller.line()) + ": " +
                              failure.what() + "\nOn the screen:\n" + playtest::describeScreen());
    }
  }

  playtest::Session session;
};

} // namespace rivet
