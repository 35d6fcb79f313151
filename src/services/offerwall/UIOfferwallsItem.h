#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// One task of another game on the offer wall.
class UIOfferwallsItem final : public Component {
public:
  Handle<ui::Label> game, nameCondition, titleCondition, price;
  Handle<ui::Button> btnTake, btnNotComplete, btnComplete;
  std::string _game;
  std::string _conditionName;
  int _idUser = 0;

  void Init();
  /// Shows the one button that belongs to the task's state.
  void showState(int state);
  /// The row shows as taken once the server has accepted that; until it answers, the button rests.
  void Take();
};

} // namespace rivet
