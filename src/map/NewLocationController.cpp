/*
 * Fills the list of locations and handles taps on it. Show() reads the progress afresh, so the
 * list is current each time it opens. Closing goes through the shared OpenWindow flag: hideTint()
 * only clears it, and the next onUpdate() switches the animator off. Locations are numbered from
 * one, but the lists and SelectLocation() count from zero.
 */
#include "map/NewLocationController.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "map/Trophies.h"
#include "map/levels/GalleryCanvasView.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr double kLockNoticeSeconds = 2;
/// With this level in the middle, the start of a location is in view.
constexpr int kLevelScrolledTo = 4;

} // namespace

NewLocationController::LocationInfo NewLocationController::LocationInfo::of(int location) {
  const Trophies won = Trophies::ofLocation(location);
  // Qualified because the member called progress would hide the function of that name here.
  return {.isOpen = rivet::progress().levels().Pack(location).isOpen,
          .maxStars = kLevelsPerLocation,
          .currentStars = won.stars,
          .maxCups = kLevelsPerLocation,
          .currentCup = won.cups,
          .progress = won.percentOfLocation()};
}

void NewLocationController::LocationView::show(int location, const LocationInfo& info) const {
  for (Object* part : _objsOpen)
    part->setActive(info.isOpen);
  for (Object* part : _objsClose)
    part->setActive(!info.isOpen);
  _txtLocationName->setKey(locationNameKey(location));
  _txtStarstext->setText(fmt::format("{}/{}", info.currentStars, info.maxStars));
  _txtCupText->setText(fmt::format("{}/{}", info.currentCup, info.maxCups));
  _txtProgressText->setText(fmt::format("{}%", info.progress));
  // The bar takes a share, so 45 per cent becomes 0.45.
  progressBar->fillAmount = float(info.progress) / 100;
}

void NewLocationController::Show() {
  Audio::Play("screen_on");
  progress().settings().OpenWindow = true;
  Global->setFlag(ui::kOnFlag, true);
  ResetInfo();
}

void NewLocationController::Hide() { Global->setFlag(ui::kOnFlag, false); }
void NewLocationController::hideTint() { progress().settings().OpenWindow = false; }

void NewLocationController::onEnable() { _galleryCanvasView = findComponent<GalleryCanvasView>(); }

void NewLocationController::onUpdate() {
  if (!progress().settings().OpenWindow)
    Hide();
}

void NewLocationController::ResetInfo() {
  LocationsInfo.clear();
  for (int index = 0; const LocationView& view : LocationsView) {
    // The reference from emplace_back is used only within this call, before another entry can move
    // the list's storage.
    view.show(index + 1, LocationsInfo.emplace_back(LocationInfo::of(index + 1)));
    // The index is captured by value, so each button keeps its own.
    view._btn->setOnClick(this, [this, index] { SelectLocation(index); });
    ++index;
  }
}

void NewLocationController::SelectLocation(int p) {
  // An index out of range throws here, before LocationsView is read without a check.
  if (!LocationsInfo.at(std::size_t(p)).isOpen) {
    Audio::Play("access_denied");
    const Handle<Object> notice = LocationsView[std::size_t(p)]._objClose;
    notice->setActive(true);
    // The handle is copied into the callback, which runs two seconds after this call has returned.
    after(waitRealSeconds(kLockNoticeSeconds), [notice] { notice->setActive(false); });
    return;
  }
  Audio::PlayAsync("btn_push");
  hideTint();
  // Index 2 scrolls to location 3. Without a gallery in the scene the pane just closes.
  if (_galleryCanvasView)
    _galleryCanvasView->AutoScroll(p + 1, kLevelScrolledTo);
}

} // namespace rivet
