#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The bridge to the cross-promotion plugin.
class PluginAndoidCrossPromo final : public Component {
public:
  static PluginAndoidCrossPromo& Instance();

  void Init(const std::string& videoDocument, const std::string& percentageDocument);
};

} // namespace rivet
