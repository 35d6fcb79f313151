#pragma once

#include "engine/core/Object.h"
#include "race/BoostKind.h"

#include <map>

namespace rivet {

/// Pickups that code hands out, such as the turbo for a flip.
class BoostsPool {
public:
  /// With `StartActive` it is applied at once; without, it is left switched off at `startpos`.
  static void AddBoost(BoostKind Type, float cost, bool StartActive, Vec2 startpos);

  /// Empty for a value that is no kind.
  static std::string_view templateName(BoostKind kind);

private:
  static void Create(BoostKind Type, float cost, bool StartActive, Vec2 startpos);
  static void CurrectBoost(Object& pickup, float cost, bool StartActive, Vec2 startpos);

  std::map<BoostKind, std::vector<Handle<Object>>> BoostDict;
};

} // namespace rivet
