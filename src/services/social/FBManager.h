#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rivet {

/// The social network. On this platform nobody is ever logged in.
class FBManager {
public:
  /// Raised when a login ends, with whether it succeeded.
  static Event<bool>& OnLogged();
  static void LogIn() {}
  static bool isLogged() { return false; }
  static std::string UserId() { return {}; }
  /// The furthest open story level, as location * 100 + level.
  static int GetLastAvailableScore();
  static void SubmitScore(int score);
};

} // namespace rivet
