#pragma once

#include "engine/core/Component.h"

namespace rivet::ui {

/// Tells tools of text that shows on the object's rectangle but is not drawn by a Label.
class Caption final : public Component {
public:
  std::string text;
};

} // namespace rivet::ui
