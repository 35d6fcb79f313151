#pragma once

#include <array>
#include <string>
#include <vector>

namespace rivet {

class DataNode;

/// The icons of each truck's tuning parts and decals.
struct ConfigForDecalsGarage {
  static constexpr std::string_view ISNSettingsAssetName = "ConfigForDecalsGarage";
  static constexpr std::string_view kAssetName = ISNSettingsAssetName;

  /// Sprite names. A decal without one is not offered.
  struct Items {
    std::string Ico1, Ico2, Ico3, Ico4;

    std::array<std::string, 4> icons() const { return {Ico1, Ico2, Ico3, Ico4}; }
  };

  /// By truck.
  std::vector<Items> Decals, Tuning;

  static ConfigForDecalsGarage& instance();
  void read(const DataNode& file);
};

} // namespace rivet
