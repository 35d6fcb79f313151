/*
 * Holds the short bodies behind several test pages: a waving line, a language switch, a truck
 * choice and shared helpers. They act on the game's own language and progress objects, so what
 * they set is seen outside the page.
 */
#include "debug/pages/SmallTests.h"

#include "app/ProgressManager.h"
#include "app/language/LocalizationManagerQRX.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/immediate/Immediate.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Label.h"

namespace rivet {

void Orlentz_banerWave_test::onUpdate() {
  std::vector<Vec2>& points = object().get<LineRenderer>()->points;
  // Starts at 1 to leave the held point alone.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float x = pointOffset * float(i);
    // Time and distance are added inside the sine, so with a positive speed the crests travel
    // towards the held point.
    points[i] = {x, std::sin(frequency * (float(world().time.now()) * speed + x)) * amplitude};
  }
}

void TestLocalization::onCreate() {
  LocalizationManagerQRX& languages = LocalizationManagerQRX::instance();
  // Must come before the label is set, which then shows the new code.
  languages.SaveNextAvailableLanguage(false);
  t->setText(languages.currentlyLanguageCode());
}

void TestLocalization::OnNext() { scenes().load(scenes().mainName()); }

void TestLocalizationScript::read(const DataNode& file) {
  for (const DataNode& language : file.items("Languages"))
    Languages.push_back({language.get<std::string>("Code"), language.get("isActive", false)});
}

// Sets both fields, so the two agree on the truck.
void TestCarNumber::onEnable() { progress().game().activeCar = progress().game().RealActiveCar = NumberCar; }

bool TestScript::Button(const std::string& label, int index) {
  const Vec2 screen(world().screenSize);
  const Vec2 size = screen * Vec2{0.7f, 0.1f};
  // On a screen 1000 high a button is 100 high, and index 2 starts at 220.
  return immediate::button(immediate::area((screen.x - size.x) / 2, size.y * float(index) * 1.1f, size.x, size.y),
                           label);
}

void TestScript::Assert(bool condition, const std::string& message, const Component* context) {
  if (!condition)
    logError("{}{}", context ? context->describe() + ": " : "", message);
}

} // namespace rivet
