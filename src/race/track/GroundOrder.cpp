/*
 * Moves the renderers of all terrain nodes to the ground layer and orders them by whether they
 * have an edge collider.
 */
#include "race/track/GroundOrder.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/terrain/Terrain.h"

namespace rivet {

void sortGround() {
  for (TerrainNode* node : findComponents<TerrainNode>())
    if (Renderer* renderer = node->object().get<Renderer>()) {
      renderer->sortingLayer = SortingLayer::Ground;
      // Added to the present order, so a second call would shift it again.
      renderer->order += node->object().get<EdgeCollider>() ? 0 : 1;
    }
}

} // namespace rivet
