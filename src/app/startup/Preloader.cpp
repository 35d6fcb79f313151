/*
 * Fills the loading scene with the title and picture of the active location, lights the dots one
 * after another, and shows the level number if a race comes next. The number follows a frame after
 * the start, once the location has been set up in onCreate.
 */
#include "app/startup/Preloader.h"

#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace rivet {
namespace {

constexpr double kDotSeconds = 0.3;
constexpr std::string_view kMenuScenes[] = {"Levels", "Shop", "Menu", "ShopNew 2", "CarSelect"};

} // namespace

void Preloader::onCreate() {
  SetPreloader(progress().levels().active_pack);
  // Hidden until showLevelNumber has replaced the "*", so the bare pattern is never seen.
  levelLabel->object().setActive(false);
}

void Preloader::onStart() {
  GameManager::TogglePause(false);
  start(showDots());
  after(nextFrame(), [this] { showLevelNumber(); });
}

void Preloader::SetPreloader(int pack) {
  // A wrong number is only logged. The loop still runs and, finding no match, hides every title
  // and picture; pack 3 would show the entries at index 2.
  if (pack < 1 || pack > kLocationCount)
    logError("No such pack");
  for (int i = 0; i < kLocationCount; ++i) {
    titles[i]->setActive(i == pack - 1);
    carsSprites[i]->setActive(i == pack - 1);
  }
}

Routine Preloader::showDots() {
  PackLabelAnim->play();
  for (const Handle<Object>& dot : dots) {
    dot->setActive(true);
    co_await waitSeconds(kDotSeconds);
  }
}

void Preloader::showLevelNumber() {
  const bool toMenu = std::ranges::count(kMenuScenes, GameManager::instance().nextScene()) > 0;
  // On the way to a menu, or to a level after the boss, the label stays hidden.
  if (toMenu || progress().levels().active_level > kBossLevel)
    return;
  std::string text = levelLabel->text();
  // Only the first "*" is replaced: "Level *" with the label "7" becomes "Level 7". A text without
  // one is shown unchanged.
  if (const std::size_t mark = text.find('*'); mark != std::string::npos)
    text.replace(mark, 1, activeLevelLabel());
  levelLabel->setText(std::move(text));
  levelLabel->object().setActive(true);
}

} // namespace rivet
