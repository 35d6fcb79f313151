#pragma once

#include "app/progress/Records.h"

// These bring into range whatever would index outside a table, and fill up short arrays, so that the rest of the
// game can trust the store. A valid record is not changed.
namespace rivet::records {

void repair(Game& game);
void repair(std::vector<CarUpgrades>& cars);
void repair(Levels& levels);
void repair(Settings& settings);

} // namespace rivet::records
