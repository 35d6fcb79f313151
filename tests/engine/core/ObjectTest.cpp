/*
 * Follows objects through their life: hooks, destruction, poses, scene loads and events.
 * Components called Diarist append their hooks to one string owned by the fixture, and the tests
 * run frames and compare what was written since the last read. Creating and enabling happen at
 * once after the builder, while destruction and scene loads wait for the frame, so most checks of
 * them come after runFrames.
 */
#include "engine/core/Catalogue.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

/// Writes its hooks into a shared diary.
class Diarist : public Component {
public:
  explicit Diarist(std::string& diary) : diary_(diary) {}
  Action whenUpdated;

private:
  void note(const char* hook) { diary_ += object().name + ':' + hook + ' '; }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onStep() override { note("step"); }
  void onUpdate() override {
    note("update");
    if (whenUpdated)
      whenUpdated();
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  std::string& diary_;
};

struct Diary {
  std::string diary;
  // Empties the diary as it is read, so the next read shows only later hooks.
  std::string read() { return std::exchange(diary, {}); }
};

// Diary is the first base, so it is made before the world's fixture and destroyed after it. Hooks
// that run while that fixture is torn down still have a string to write to.
class ObjectTest : protected Diary, public WorldTest {};

const Registration registration([] {
  registerScene("first", [](Object& scene) { scene.addChild("one"); });
  registerScene("second", [](Object& scene) { scene.addChild("two"); });
});

TEST_F(ObjectTest, HooksRunAfterTheBuilderAndInOrderOfCreation) {
  Object& a = scenes().main().addChild("a", [this](Object& root) {
    root.addChild("b").add<Diarist>(diary);
    root.add<Diarist>(diary);
    EXPECT_EQ(diary, "");
  });
  // The child's component was added first, so it leads in every round, although its object is the
  // child.
  EXPECT_EQ(read(), "b:create a:create b:enable a:enable ");
  runFrames();
  EXPECT_EQ(read(), "b:start a:start b:step a:step b:update a:update ");

  // Switching off and on repeats disable and enable but not start. With the time scale at 0 there
  // is no step, yet update still runs.
  a.child("b")->setActive(false);
  a.child("b")->setActive(true);
  world().time.scale = 0;
  runFrames();
  EXPECT_EQ(read(), "b:disable b:enable b:update a:update ");
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Object& object = addObject("a");
  const Handle<Diarist> diarist = object.addChild("b").add<Diarist>(diary);
  Event<> event;
  event.add(diarist, [] { FAIL() << "its owner is gone"; });
  diarist->whenUpdated = [&] {
    // Three requests to destroy must lead to a single disable and destroy, and the handle stays
    // filled until the frame ends.
    object.destroy();
    object.destroy();
    diarist->destroy();
    EXPECT_TRUE(diarist);
  };
  runFrames(2);
  EXPECT_THAT(read(), testing::EndsWith("b:step b:update b:disable b:destroy "));
  // A new object may take over the freed slot, and the old handle must not mistake it for its own.
  addObject("takes the freed slot");
  EXPECT_FALSE(diarist);
  event();
}

TEST_F(ObjectTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  // Using an empty handle throws inside the hook; the update of b must still follow.
  addObject("a").add<Diarist>(diary).whenUpdated = [] { Handle<Object>()->destroy(); };
  addObject("b").add<Diarist>(diary);
  runFrames();
  EXPECT_THAT(takeErrors(), testing::HasSubstr("Diarist on a: an empty handle"));
  EXPECT_THAT(read(), testing::EndsWith("b:update "));
}

TEST_F(ObjectTest, PosesFollowParentsAndSurviveANewParent) {
  Object& parent = addObject("parent", {10, 0});
  Object& child = parent.addChild("child", {1, 0});
  EXPECT_EQ(child.position(), Vec2(11, 0));
  parent.setLocalScale(2);
  parent.setAngle(90);
  // The child's offset (1, 0) is doubled and turned by 90 degrees into (0, 2), then added to (10,
  // 0).
  EXPECT_LT(glm::distance(child.position(), {10, 2}), 1e-5f);

  // Leaving the parent keeps the pose in the world, so the parent's next move no longer carries
  // the child.
  child.setParent(nullptr);
  parent.setPosition({});
  EXPECT_LT(glm::distance(child.localPosition(), {10, 2}), 1e-5f);
  EXPECT_EQ(child.angle(), 90);
  EXPECT_EQ(child.localScale(), Vec2(2, 2));
}

TEST_F(ObjectTest, ALoadReplacesEverySceneButNotTheLastingObjects) {
  scenes().load("first");
  scenes().load("second", LoadMode::Additive);
  runFrames();
  EXPECT_EQ(scenes().mainName(), "first");
  findObject("one")->makeLasting();
  const Handle<Object> two = findObject("two");

  Event<> event;
  // The handler destroys its own owner and asks for a load while the event is still calling it.
  event.add(two, [&] {
    two->destroy();
    scenes().load("second");
  });
  event();
  runFrames();
  EXPECT_FALSE(two);
  EXPECT_TRUE(findObject("one") && findObject("two"));
  EXPECT_FALSE(scenes().isLoaded("first"));

  // No scene is registered under this name, so the load is logged and the second scene stays.
  scenes().load("third");
  runFrames();
  EXPECT_THAT(takeErrors(), testing::HasSubstr("third"));
  EXPECT_EQ(scenes().mainName(), "second");
}

TEST(EventTest, AHandlerMayRemoveALaterOneOrDestroyTheEvent) {
  struct Owner : Tracked {
  } owner;
  auto event = std::make_unique<Event<int>>();
  int sum = 0;
  event->add([&](int) {
    // The first handler removes the second and destroys the event in the middle of the call. The
    // third must still run, giving 1; a sum of 11 would mean that the removed one ran too.
    event->remove(&owner);
    event.reset();
  });
  event->add(&owner, [&](int n) { sum += n * 10; });
  event->add([&](int n) { sum += n; });
  (*event)(1);
  EXPECT_EQ(sum, 1);
}

} // namespace
} // namespace rivet
