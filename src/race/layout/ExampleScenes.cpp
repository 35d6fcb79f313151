/*
 * Registers two scenes for trying things out: a ranking race among plain sprites, and a camera
 * that can switch backdrops. Both get their camera from addCamera.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "race/examples/CameraExamples.h"
#include "race/examples/RaceManagerExample.h"

namespace rivet {
namespace {

Object& addCamera(Object& scene) {
  auto& camera = scene.addChild("Main Camera").add<Camera>();
  camera.size = 11;
  camera.clearColor = Color::hex(0x2b5a84);
  return camera.object();
}

/// The arrow keys move the player's token.
void buildRankingScene(Object& scene) {
  Object& camera = addCamera(scene);
  camera.add<CameraFollowExample>();
  camera.add<ObjectsActivatorExample>();
  camera.add<CameraExample>();

  auto& race = scene.addChild("RaceManager").add<RaceManagerExample>();
  race.obj_Start = addSprite(scene, "w1_start", {0, -5}).object();
  race.obj_Finish = addSprite(scene, "w1_finish", {30, -5}).object();
  // The lane sets both coordinates, so the enemies stand at (2, -3), (4, -1) and (6, 1), each with
  // a different lead.
  for (const float lane : {-3.0f, -1.0f, 1.0f})
    race.obj_enemies.push_back(addSprite(scene, "pickup_rocket", {5 + lane, lane}).object());
  race.obj_Car = addSprite(scene, "pickup_nitro").object();
  // The camera's components look for this tag in their onStart, so the token must carry it by
  // then.
  race.obj_Car->tag = tags::kCarMain;
  race.obj_Car->add<CameraController>();
}

// SetLocation reads the field's initial text, so the scene opens with location 1.
void buildBackdropScene(Object& scene) { addCamera(scene).add<CameraController>().SetLocation(); }

const Registration registration([] {
  registerScene("RaceManagerExample", buildRankingScene);
  registerScene("ParallaxExample", buildBackdropScene);
});

} // namespace
} // namespace rivet
