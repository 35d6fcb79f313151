#pragma once

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/core/Catalogue.h"
#include "support/PlayTest.h"
#include "vehicle/Upgrades.h"

namespace rivet {

/// A player who has done the tutorials and stands at level 2.
class MapTest : public PlayTest {
protected:
  MapTest() { play("given veteran"); }

  void openMap() { play("start Levels\n wait 1.2"); }
  /// As after a race.
  void revisitMap() { play("restart\n start Levels\n wait 1.2"); }
  /// Leaves what reached the disk.
  void crash() { play("kill"); }
  void confirmPurchase() { play("press store_sheet/btnConfirm\n until hidden store_sheet\n wait 1.2"); }
  void watchVideo() { play("until visible video_ad\n until hidden video_ad\n wait 0.3"); }

  static ProgressManager::Game& game() { return progress().game(); }
  static ProgressManager::Levels& levels() { return progress().levels(); }
  static int fuel() { return GameEnergyLogic::instance().Energy(); }
};

} // namespace rivet
