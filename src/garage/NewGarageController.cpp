#include "garage/NewGarageController.h"

namespace rivet {

void NewGarageController::Show(std::optional<SerializableClasses::LevelData>) {}
void NewGarageController::ShowCoinsPanel() {}
void NewGarageController::onEnable() {}
void NewGarageController::onUpdate() {}
void NewGarageController::showChange() {}

} // namespace rivet
