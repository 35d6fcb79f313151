/*
 * Sets up a stand in the world with a floor and a camera, and a picture in the interface that
 * shows what the camera sees. Building reads the picture's height once, and zooming later turns
 * that height into the camera's size.
 */
#include "garage/screens/TruckStand.h"

#include "app/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Kit.h"
#include "vehicle/DisplayTruck.h"
#include "vehicle/layout/TruckLook.h"

#include <fmt/core.h>

namespace rivet {
namespace {

// Stand 2 stands at x 80. Floors 24 wide at this spacing leave gaps of 16.
constexpr float kSpacing = 40;
constexpr Vec2 kFloor{24, 4};

} // namespace

TruckStand& TruckStand::build(Object& scene, int number, Object& viewParent, ui::Place view) {
  auto& stand = scene.addChild("CarSpawn", Vec2{float(number) * kSpacing, 0}).add<TruckStand>();
  Object& floor = stand.object().addChild("floor");
  floor.layer = layers::kGround;
  floor.add<BoxCollider>(kFloor, Vec2{0, -kFloor.y / 2});

  stand.camera_ = stand.object().addChild("camera").add<Camera>();
  Object& picture = ui::box(viewParent, "truck", view);
  picture.add<ui::CameraView>().setCamera(*stand.camera_);
  stand.viewHeight_ = ui::spotOf(picture).size.y;
  return stand;
}

void TruckStand::setZoom(float zoom) {
  // The size is half the height seen. A view 400 high at zoom 50 gives size 4 and centre 3.8, so
  // the lower edge lies at -0.2, which is 10 layout units below the floor's top.
  camera_->size = viewHeight_ / 2 / zoom;
  camera_->object().setLocalPosition({0, camera_->size - kFloorMargin / zoom});
}

Car2DController& TruckStand::put(int truck) {
  // Lifts the truck until its rear wheel rests on the floor: radius 0.5 and rear.y -0.4 give a
  // height of 0.9.
  const auto wheels = TruckLook::load(fmt::format("Car_Player_{}", truck)).wheels;
  return spawnDisplayTruck(truck, object(), {0, wheels.radius - wheels.rear.y}, Showing::Sprung);
}

} // namespace rivet
