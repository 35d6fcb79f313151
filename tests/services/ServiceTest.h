#pragma once

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"

#include <fmt/core.h>

namespace rivet {

/// The game with its log kept, and with servers named the way a player would: in the data folder's settings.
class ServiceTest : public PlayTest, public Tracked {
protected:
  ServiceTest() {
    logMessages().add(this, [this](const LogMessage& message) { log += message.text + '\n'; });
  }

  /// Before the game starts.
  void writeSettings(const std::string& text) {
    ASSERT_TRUE(writeFileWhole(session.dataDir() / "services.toml", text));
  }

  void useServer(const TestServer& server, const std::string& moreNetworkSettings = {}) {
    writeSettings(fmt::format("[addresses]\nconfiguration = '{0}'\nofferWall = '{0}/'\nsocialGraph = '{0}'\n"
                              "[network]\nauthority = '{1}'\n{2}",
                              server.address(), server.authority().string(), moreNetworkSettings));
  }

  /// And a frame more, for the routines that wait on an answer. Returns the seconds of the longest frame.
  double awaitServer() {
    const double longest = awaitReplies([this] { session.frame(); });
    session.frame();
    return longest;
  }

  std::string log;
};

} // namespace rivet
