#pragma once

#include "engine/physics/Contact.h"
#include "vehicle/components/NEWCar2DEngineModuleBase.h"
#include "vehicle/components/NEWCar2DGhostModuleBase.h"
#include "vehicle/components/NEWCar2DHealthModuleBase.h"
#include "vehicle/components/NEWCar2DPowerModuleBase.h"
#include "vehicle/components/NEWCar2DSuspensionModuleBase.h"
#include "vehicle/components/NEWCar2DWeaponModuleBase.h"

namespace rivet {

/// Wires up the component modules that its object carries. Call one of the three `startAs` functions, once.
class ComponentTruck final : public Component, public ContactListener {
public:
  Handle<NEWCar2DEngineModuleBase> engine;
  Handle<NEWCar2DSuspensionModuleBase> suspension;
  Handle<NEWCar2DPowerModuleBase> turbo;
  Handle<NEWCar2DWeaponModuleBase> launcher;
  Handle<NEWCar2DHealthModuleBase> health;
  Handle<NEWCar2DGhostModuleBase> ghost;
  /// The body's parts, which report their knocks to one health, and where the flame comes out.
  std::vector<Handle<Object>> hull;
  Handle<Object> nozzle;
  /// They wait, switched off, under the truck.
  Bodies rockets;

  /// The fuel, the rockets or the health have changed.
  Event<> storesChanged;

  /// It records its run under that name.
  void startAsPlayer(std::string recordName);
  void startAsRival(int difficulty);
  /// It shows the run of that name, and hides if there is none.
  void startAsGhost(std::string recordName);

  /// One rocket at the nearest target, if one is ready.
  void fire();
  /// Locks the wheels and switches the driving modules off.
  void park();

private:
  void onUpdate() override;
  void onTriggerBegin(Collider& other) override;

  void initGhost(std::string recordName);
  void initHealth();
  void switchDriving(bool on);
  void showHealth(float percent);
  Action storeListener();
};

} // namespace rivet
