#include "app/layout/OpeningKit.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

/// In front of every window that can ask for a video.
constexpr int kOrder = 850;

void buildLoader(Object& scene) {
  using namespace ui;
  Object& screen = canvas(scene, "LoaderCanvas", kOrder);
  tint(screen);
  keepTurning(image(screen, "spinner", sized({112, 112}), "ui_spinner").object(), 1);
}

const Registration registration([] { registerScene("Loader", buildLoader); });

} // namespace
} // namespace rivet
