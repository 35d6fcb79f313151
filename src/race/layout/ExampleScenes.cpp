#include "app/Layers.h"
#include "app/Tables.h"
#include "engine/core/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Kit.h"
#include "race/examples/CameraExamples.h"
#include "race/examples/RaceManagerExample.h"

namespace rivet {
namespace {

constexpr Vec2 kButtonSize{260, 72};

Object& addCamera(Object& scene) {
  auto& camera = scene.addChild("Main Camera").add<Camera>();
  camera.size = 11;
  camera.clearColor = Color::hex(0x2b5a84);
  return camera.object();
}

Object& addPage(Object& scene) { return scene.addChild("Page").add<ui::Canvas>().object(); }

ui::Button& addButton(Object& page, std::string name, float row, std::string text) {
  return ui::button(page, std::move(name), ui::topLeft({20, 20 + row * (kButtonSize.y + 10)}, kButtonSize),
                    ui::Tone::Blue, ui::verbatim(std::move(text)));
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
  for (const float lane : {-3.0f, -1.0f, 1.0f})
    race.obj_enemies.push_back(addSprite(scene, "pickup_rocket", {5 + lane, lane}).object());
  race.obj_Car = addSprite(scene, "pickup_nitro").object();
  race.obj_Car->tag = tags::kCarMain;
  race.obj_Car->add<CameraController>();

  Object& page = addPage(scene);
  race.startButton = addButton(page, "startButton", 0, "Start Race");
  race.restartButton = addButton(page, "restartButton", 1, "Restart");
  race.readout = ui::label(page, "readout", ui::topRight({20, 20}, {160, 180}));
}

void buildBackdropScene(Object& scene) {
  auto& controller = addCamera(scene).add<CameraController>();
  Object& page = addPage(scene);
  ui::Button& number = addButton(page, "locnums", 0, controller.locnums);
  number.action = [&controller, &number] {
    controller.locnums = std::to_string(std::stoi(controller.locnums) % kLocationCount + 1);
    number.label->setText(controller.locnums);
  };
  addButton(page, "SetLocation", 1, "SetLocation").action = [&controller] { controller.SetLocation(); };
}

const Registration registration([] {
  registerScene("RaceManagerExample", buildRankingScene);
  registerScene("ParallaxExample", buildBackdropScene);
});

} // namespace
} // namespace rivet
