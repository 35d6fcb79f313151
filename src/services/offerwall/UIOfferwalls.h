#pragma once

#include "engine/ui/Fwd.h"
#include "services/offerwall/LoadConfigOfferwalls.h"

namespace rivet {

class UIOfferwallsItem;

/// The offer wall's screen: every task of the other games that earns something in this one.
class UIOfferwalls final : public Component {
public:
  /// The rows are copies of it, beside it.
  Handle<UIOfferwallsItem> item;
  /// Shown while there is no row.
  Handle<Object> emptyNote;
  int _idPlayer = 2;
  /// For trying the server: these set the states of this game's own tasks.
  Handle<ui::Button> _btnCondoffAll, _btnCond1, _btnCond2, _btnCond3;

  void off();
  void on(int id);

private:
  void onEnable() override;
  void onDisable() override;
  void refill();
  Routine fill();
  void addRow(const std::string& game, const LoadConfigOfferwalls::ConditionsForGame& task, int reward);

  std::vector<Handle<Object>> rows_;
};

} // namespace rivet
