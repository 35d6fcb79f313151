/*
 * Checks when services may be made: start services only by makeStartServices, others on first
 * mention, and none while the world closes. The small types below ask for a service from their
 * destructors, which run as the world is closed.
 */
#include "engine/audio/Speaker.h"
#include "engine/core/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

struct Never {};
struct Late {
  // Runs while the world closes, where a first request is refused and logged.
  ~Late() { service<Never>(); }
};
struct Polite {
  // Looking is allowed even then, as it makes nothing.
  ~Polite() { EXPECT_EQ(findService<Never>(), nullptr); }
};

using ServiceTest = WorldTest;

TEST(StartServiceTest, IsMadeWhenTheRunStartsAndNeverOnFirstMention) {
  TemporaryFolder folder;
  World run({.dataDir = folder.path()});
  EXPECT_THAT([] { service<Speaker>(); }, testing::ThrowsMessage<std::logic_error>(
                                              testing::HasSubstr("rivet::Speaker is made as the world starts")));
  EXPECT_EQ(findService<Speaker>(), nullptr);

  run.makeStartServices();
  ASSERT_NE(findService<Speaker>(), nullptr);
  EXPECT_EQ(&service<Speaker>(), findService<Speaker>());
  EXPECT_THROW(run.makeStartServices(), std::logic_error) << "each is made once";
}

TEST_F(ServiceTest, FindingDoesNotMakeOneAndAskingLateIsAFault) {
  EXPECT_EQ(findService<Never>(), nullptr);
  service<Polite>();
  killAndRestart();
  EXPECT_EQ(takeErrors(), "");

  service<Late>();
  killAndRestart();
  EXPECT_THAT(takeErrors(), testing::HasSubstr("Never was first asked for while the world was closing"));
  EXPECT_EQ(findService<Never>(), nullptr) << "nothing outlives its world";
}

} // namespace
} // namespace rivet
