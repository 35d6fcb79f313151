/*
 * Builds the map scene from three parts: a black fade, the frame with its bars and windows, and
 * the showroom where the trucks stand. `buildFrame` creates the MapUIView and has the other
 * builders fill it, and `buildShowroom` then adds the trucks' places to the same view.
 */
#include "app/Layers.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "map/MapPopUps.h"
#include "map/MapUIView.h"
#include "map/Showroom.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/levels/LevelGalleryModel.h"
#include "vehicle/Car2DController.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

constexpr int kFrameOrder = 100;
// Higher than the frame's order, so that the fade covers it.
constexpr int kFadeOrder = 600;
/// Half of what the showroom's camera sees from top to bottom.
constexpr float kShowroomHalfHeight = 3;
constexpr float kShowroomHalfLength = 2000;

void buildShowroom(Object& root, MapUIView& frame) {
  Object& floor = root.addChild("floor");
  floor.layer = layers::kGround;
  floor.tag = tags::kGround;
  floor.add<EdgeCollider>(std::vector<Vec2>{{-kShowroomHalfLength, 0}, {kShowroomHalfLength, 0}});

  // Puts the ground at the fraction `kShowroomFloor` of the picture's height. With 0.25 the camera
  // is at 1.5 and sees from -1.5 to 4.5, so the ground at 0 is a quarter of the way up.
  auto& camera = root.addChild("camera", Vec2{0, kShowroomHalfHeight * (1 - 2 * kShowroomFloor)}).add<Camera>();
  camera.size = kShowroomHalfHeight;
  camera.insetAspect = 1.0f;
  root.add<Showroom>().camera = camera;
  for (int truck = 0; truck < kTruckCount; ++truck)
    frame.Cars.push_back(root.addChild(fmt::format("truck_{}", truck)));
  // One empty entry for each truck, so that both lists share the truck's number as index.
  frame.CarsController.resize(frame.Cars.size());
}

MapUIView& buildFrame(Object& root) {
  // First, so that it takes the requests of the windows built below.
  root.add<MapPopUps>();
  auto& frame = root.add<MapUIView>();
  Object& bottomBar = buildButtonBars(root, frame);
  frame._objParrentFortune = box(root, "_objParrentFortune");
  buildBriefing(box(*frame._objParrentFortune, "_newBriefing"), frame);
  buildTopBar(root, frame, true);
  Object& overlay = box(root, kMapOverlayObject);
  frame._objParrentOverlay = overlay;
  buildLimitedOffer(root, bottomBar, overlay);
  buildDefeatOffer(overlay, frame);
  // Has to come after `buildButtonBars`, which sets `_animBotomFuncLeft`. The rail is found by the
  // name "bar" that it was given there, and the shop buttons' handles must be filled by now too.
  buildMapTutorial(root, frame,
                   {bottomBar, frame._animBotomFuncLeft->object().child("bar"), overlay,
                    frame._btnPremiumShopC->object(), frame._btnPremiumShopF->object()});
  return frame;
}

void buildLevels(Object& scene) {
  Object& fade = canvas(scene, "LevelGalleryModel", kFadeOrder);
  fade.add<LevelGalleryModel>().alpha = image(fade, "alpha", stretch(), {}, kBlack);
  Object& showroom = scene.addChild("Showroom");
  // The argument is evaluated first, so the frame is complete before the showroom uses it.
  buildShowroom(showroom, buildFrame(canvas(scene, "MapUIView", kFrameOrder)));
}

const Registration registration([] { registerScene(kMapScene, buildLevels); });

} // namespace
} // namespace rivet
