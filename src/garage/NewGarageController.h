#pragma once

#include "engine/ui/Fwd.h"
#include "garage/rules/TruckCarousel.h"
#include "garage/rules/Workshop.h"

#include <array>
#include <optional>

namespace rivet {

class Animator;
class Car2DController;
class GarageItemTuningOrDecals;
class GarageItemUpgrade;
class MapUIView;

/// The map's garage: the upgrades, tuning parts and decals of the active truck, and the way on to a briefed race.
class NewGarageController final : public Workshop {
public:
  static constexpr int kTuningTab = 1;
  static constexpr int kDecalsTab = 2;

  Handle<Animator> _anim, _animTuning, _animDecals;
  /// Changes the shelf over; its flag "tuning" is set while the tuning parts show.
  Handle<Animator> _animSwapTuningDecals;
  Handle<ui::Button> _btnLeftScroll, _btnRightScroll, _btnTuning, _btnDecals;
  /// They share a parent, which shows only after a briefing.
  Handle<ui::Button> _btnRace, _btnRaceAds;
  Handle<ui::Label> _txtNamecar, _txtDamageRocket, _txtDamageRam;
  Handle<ui::Image> _imgRocketIco;
  Handle<MapUIView> _mapUI;
  Handle<GarageItemUpgrade> _itemArmor, _itemEngine, _itemNitro, _itemAbsorbers, _itemWheels, _itemRocket;
  /// Optional: the tutorial's copy of the armour line, which never looks too dear.
  Handle<GarageItemUpgrade> _itemArmorTutorial;
  Handle<GarageItemTuningOrDecals> _itemTuning1, _itemTuning2, _itemTuning3, _itemTuning4;
  Handle<GarageItemTuningOrDecals> _itemDecal1, _itemDecal2, _itemDecal3, _itemDecal4;

  Handle<Car2DController> Controller;
  std::optional<SerializableClasses::LevelData> leveData;
  int totalUpgrades = 0;

  /// Set `OpenWindow` first: the garage closes whenever that is clear.
  void Show(std::optional<SerializableClasses::LevelData> level);
  void Hide();
  void ToDoLoadLevel();
  void LeftRightBtn(int direction);
  void SwapDecalsTuning(int Tuning);
  void ShowCoinsPanel();

  void RefreshUpgrades();
  void RefreshCar();
  void TextRocketRam();
  void decalsText();
  void CheckUpgradesAchievements();
  /// Fills in the rocket and ram figures.
  static void GetCarChar(CarInfoPanel& c, int id);

private:
  using Slots = std::array<Handle<GarageItemTuningOrDecals>, 4>;

  void onEnable() override;
  void onUpdate() override;
  void showChange() override;
  void offerCoins() override { ShowCoinsPanel(); }

  void showActiveTruck();
  void bind(ui::Button& button, Action action);
  void drawLine(GarageItemUpgrade& item, UpgradeLine line, bool affordable, bool (Workshop::*buy)());
  void drawTuningSlots();
  void drawDecalSlots();
  Slots tuningSlots() const { return {_itemTuning1, _itemTuning2, _itemTuning3, _itemTuning4}; }
  Slots decalSlots() const { return {_itemDecal1, _itemDecal2, _itemDecal3, _itemDecal4}; }

  TruckCarousel carousel_;
};

} // namespace rivet
