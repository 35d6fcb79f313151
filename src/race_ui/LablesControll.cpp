/*
 * Limits health and turbo to a fill between 0 and 1 and cuts rockets to a whole number, so 2.9
 * reads 2, on the component that onEnable last made current.
 */
#include "race_ui/LablesControll.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivet {

LablesControll* LablesControll::instance() { return current<LablesControll>(); }
void LablesControll::onEnable() { current<LablesControll>() = this; }

void LablesControll::ChangeHealthLable(float m) { HealthSlider->fillAmount = clamp01(m); }
void LablesControll::ChangeHTurboLable(float m) { TurboSlider->fillAmount = clamp01(m); }
void LablesControll::ChangeRocketsLable(float m) { RocketsLable->setNumber(int(m)); }

} // namespace rivet
