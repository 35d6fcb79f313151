#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class MapUIView;

/// Walks a new player from the map through the briefing and one upgrade to the second race. Its layer shuts out
/// all other input, and each step has a button of its own over the control that it teaches.
class NewTutorial final : public Component {
public:
  Handle<Object> _objTutorial, _objStep1, _objStep2, _objStep3, _objStep4;
  Handle<MapUIView> _mapUI;
  Handle<ui::Label> _txtCoin, _txtFuel;
  Handle<ui::Button> _btnLvl, _btnGarage, _btnUpArmor, _btnRace;
  /// Hidden while it runs.
  std::vector<Handle<Object>> _listOff;

  void OffAllStep();
  void ToDoLoadLevel();

private:
  void onEnable() override;
  void onUpdate() override;
  void begin();
  Routine pointAtLevel();
  void openBriefing();
  void openGarage();
  void upgradeArmor();
  void finish();
  /// The lit copies of the balances, which show the gift and its spending: no bubble hides them.
  std::vector<Handle<Object>> counters() const;
  void showLater(Handle<Object> step, Handle<Object> control, std::vector<Handle<Object>> keepClear = {});

  SerializableClasses::LevelData LevelData;
  /// The cell that the first step's button stands in for.
  Handle<Object> cell_;
};

} // namespace rivet
