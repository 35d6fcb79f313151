#pragma once

#include "engine/render/Renderer.h"

namespace rivet {

/// Puts a piece of decoration on its layer, and keeps it upright however its parent turns.
class SetSortingLayer : public Component {
public:
  rivet::SortingLayer SortingLayer = rivet::SortingLayer::Decor_Far;

private:
  void onEnable() override;
  void onUpdate() override;
};

} // namespace rivet
