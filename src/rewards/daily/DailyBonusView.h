#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace rivet {

class ClipPlayer;
class PrizeShow;

/// A second window over the same streak, with amounts of its own. It opens by itself when a bonus is due.
class DailyBonusView final : public Component {
public:
  std::vector<int> coinsToAdd{50, 100, 200, 500, 1000};
  /// The day cards, each with the children "checkPoint", "checkLabel" and "label".
  std::vector<Handle<Object>> buttons;
  std::vector<Handle<ui::Label>> labels, days;
  Handle<ui::Button> collectButton;
  Handle<ClipPlayer> DailyBonusAnim, TransperentAnim;
  Handle<Object> black;
  Handle<PrizeShow> prize;

  Color textYellow = Color::hex(0xef6a01), textGreen = Color::hex(0x347a01), textViolet = Color::hex(0x860eba);
  Color dayYellow = Color::hex(0xfcd224), dayGreen = Color::hex(0x93ea22), dayViolet = Color::hex(0x010101);

  /// Opens the one in the scene.
  static void Show();
  void CollectDB();
  void CloseDB() { PlayDailyBonusAnim(false); }

private:
  void onCreate() override;
  Routine openAfterAWhile();
  void open();
  void showDays(bool due);
  void showDue();
  Routine showWaiting();
  void PlayDailyBonusAnim(bool forwards);

  RunningRoutine waiting_;
  bool open_ = false;
};

} // namespace rivet
