#include "engine/core/Catalogue.h"
#include "map/levels/LevelGalleryModel.h"

namespace rivet {
namespace {

const Registration registration([] { registerScene(LevelGalleryModel::kWindowsScene, [](Object&) {}); });

} // namespace
} // namespace rivet
