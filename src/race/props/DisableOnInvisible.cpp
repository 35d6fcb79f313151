/*
 * Looks at the object's renderers from a coroutine that starts when it is enabled, and switches
 * the object off at the first look that finds none visible.
 */
#include "race/props/DisableOnInvisible.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace rivet {
namespace {

constexpr int kFramesToFirstLook = 2;
constexpr int kFramesBetweenLooks = 4;

} // namespace

void DisableOnInvisible::onEnable() {
  if (!rends) {
    const auto found = object().findAllInChildren<Renderer>();
    rends.emplace(found.begin(), found.end());
    if (found.empty())
      return;
  }
  start(watch());
}

Routine DisableOnInvisible::watch() {
  const auto seen = [](const Renderer* renderer) { return renderer && renderer->visible(); };
  int framesToWait = kFramesToFirstLook;
  do {
    // The first look comes after 2 frames and the later ones 4 frames apart, so the object can
    // outlast its visibility by a few frames.
    for (int frame = 0; frame < framesToWait; ++frame)
      co_await nextFrame();
    framesToWait = kFramesBetweenLooks;
  } while (std::ranges::any_of(*rends, seen));
  object().setActive(false);
}

} // namespace rivet
