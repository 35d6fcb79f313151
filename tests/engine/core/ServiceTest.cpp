#include "support/WorldTest.h"

namespace rivet {
namespace {

struct Never {};
struct Late {
  ~Late() { service<Never>(); }
};
struct Polite {
  ~Polite() { EXPECT_EQ(findService<Never>(), nullptr); }
};

using ServiceTest = WorldTest;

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
