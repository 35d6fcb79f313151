/*
 * Sets the renderer's layer and order at each enabling, and cancels the parent's angle at each
 * update with an opposite local angle.
 */
#include "race/backdrop/SetSortingLayer.h"

#include "engine/core/Object.h"

namespace rivet {
namespace {

constexpr int kOrder = 10;

} // namespace

void SetSortingLayer::onEnable() {
  if (Renderer* renderer = object().get<Renderer>()) {
    renderer->sortingLayer = SortingLayer;
    renderer->order = kOrder;
  }
}

void SetSortingLayer::onUpdate() {
  if (const Object* parent = object().parent())
    object().setLocalAngle(-parent->angle());
}

} // namespace rivet
