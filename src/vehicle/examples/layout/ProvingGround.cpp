/*
 * Builds a course with its page at once, and leaves a Groundkeeper behind to set up the camera,
 * backdrop and shadows when it starts. It waits until then because it looks up the main camera and
 * the rival trucks in the scene.
 */
#include "vehicle/examples/layout/ProvingGround.h"

#include "app/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Kit.h"
#include "race/ObjectsActivator.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/camera/CarFollow.h"
#include "race/effects/ShadowPool.h"
#include "race/layout/RaceScene.h"
#include "race/track/GroundOrder.h"
#include "race/track/Track.h"

namespace rivet {
namespace {

/// Does for the course what the race manager does in a race.
class Groundkeeper final : public Component {
public:
  Groundkeeper(int location, Object& followed) : location_(location), followed_(followed) {}

private:
  void onStart() override {
    Object& camera = Camera::main()->object();
    sortGround();
    ParallaxSystem::Create(camera, location_);
    // Broken obstacles report to it. It is never started, or trucks far from the camera would lose their ground.
    ObjectsActivator::Create(camera, 0);
    ShadowPool::Add(*followed_, 1);
    // An opponent's body, nose and wheels carry the same tag as its root. They have a parent, so
    // the test below passes over them.
    for (Object* rival : findAllWithTag(tags::kCarEnemy))
      if (!rival->parent())
        ShadowPool::Add(*rival, 1);
    ShadowPool::StartShadows();
    auto& follow = camera.add<CarFollow>();
    follow.car = followed_;
    follow.zoom.ZoomOnSpeed = kCameraSize;
    // The target and the zoom are set before the camera begins to follow.
    follow.StartFollow();
  }

  static constexpr float kCameraSize = 11;

  int location_;
  Handle<Object> followed_;
};

} // namespace

ProvingGround buildProvingGround(Object& scene, int location, Object& followed) {
  // One reading of the track serves both the course and the finish that is returned.
  const Track track = Track::read(DataNode::load("config/proving_ground.toml"));
  buildCourse(scene, track, Location::load(location));
  scene.addChild("Groundkeeper").add<Groundkeeper>(location, followed);

  Object& page = ui::canvas(scene, "Page");
  // Restarting loads the main scene again by its own name, so the button works for any scene that
  // uses this ground.
  ui::iconButton(page, "btnRestart", ui::topRight({16, 14}, {76, 76}), ui::Tone::Steel, "icon_restart").action = [] {
    scenes().load(scenes().mainName());
  };
  return {page, track.finish};
}

} // namespace rivet
