#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// Asks, once the world map is on screen, whether to restore a cloud copy that is ahead of the local progress.
class CloudGameSave final : public Component {
public:
  /// Null unless the question is waiting for its answer.
  static CloudGameSave* instance();
  static void ShowWithText(int level, int coins);

  Handle<Object> goPanel1;
  Handle<ui::Label> txtLevel;
  Handle<ui::Label> txtCoins;
  Handle<ui::Button> yes;
  Handle<ui::Button> no;
  std::string levelNum;

  void OnConfirmYesClick();
  void OnConfirmNoClick();
  void OnNoClick();
  void CloseWindow();

private:
  Routine ask();

  Handle<Object> Temp;
  int Temp_level = 0;
  int Temp_coins = 0;
  /// The map's queue has opened it.
  bool turnCame_ = false;
};

} // namespace rivet
