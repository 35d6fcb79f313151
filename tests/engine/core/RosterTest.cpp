/*
 * Checks that a roster walks its members in the order they were added and drops them once they are
 * destroyed. Members join by an explicit add, and the world's frames carry out the destruction, so
 * the lists are compared before and after runFrames. The live walk also skips whatever is switched
 * off, directly or through a parent.
 */
#include "engine/core/Roster.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

class Member : public Component {};

class RosterTest : public WorldTest {
protected:
  std::string names(bool liveOnly) {
    std::string found;
    const auto note = [&found](Member& member) { found += member.object().name + ' '; };
    if (liveOnly)
      roster<Member>().forEachLive(note);
    else
      roster<Member>().forEach(note);
    return found;
  }

  Member& addMember(std::string name, Object* parent = nullptr) {
    Object& object = parent ? parent->addChild(std::move(name)) : addObject(std::move(name));
    auto& member = object.add<Member>();
    roster<Member>().add(member);
    return member;
  }
};

TEST_F(RosterTest, KeepsItsMembersInOrderUntilEachIsDestroyed) {
  Member& a = addMember("a");
  addMember("b");
  // As a child of a, it is switched off and destroyed together with a, while b stays.
  addMember("c", &a.object());
  EXPECT_EQ(names(true), "a b c ");

  // Switched off, they stay on the roster, as the search for live ones would skip them.
  a.object().setActive(false);
  EXPECT_EQ(names(true), "b ");
  EXPECT_EQ(names(false), "a b c ");

  // Nothing is destroyed before the end of the frame; then a goes, and c with it.
  a.object().destroy();
  EXPECT_EQ(names(false), "a b c ");
  runFrames();
  EXPECT_EQ(names(false), "b ");
  EXPECT_EQ(names(true), "b ");
}

TEST_F(RosterTest, AMemberAddedDuringAWalkIsVisitedAndTheRosterCanBeWalkedAgainFromInside) {
  addMember("a");
  std::string inner;
  std::string outer;
  roster<Member>().forEach([&](Member& member) {
    outer += member.object().name + ' ';
    if (member.object().name == "a") {
      // The outer walk goes on to b after this. The test of the name keeps b from adding another,
      // which would make the walk endless.
      addMember("b");
      roster<Member>().forEach([&inner](Member& each) { inner += each.object().name + ' '; });
    }
  });
  EXPECT_EQ(outer, "a b ");
  EXPECT_EQ(inner, "a b ");
}

TEST_F(RosterTest, ARosterOfObjectsListsWhatAKindOfListMeans) {
  // A type of its own gives this list a service of its own, apart from other rosters of objects.
  struct Marked : Roster<Object> {};
  Object& kept = addObject("kept");
  Object& gone = addObject("gone");
  service<Marked>().add(kept);
  service<Marked>().add(gone);
  gone.destroy();
  runFrames();
  std::string found;
  service<Marked>().forEachLive([&found](Object& object) { found += object.name; });
  EXPECT_EQ(found, "kept");
}

} // namespace
} // namespace rivet
