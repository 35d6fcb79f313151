#pragma once

#include <string>
#include <string_view>

namespace rivet {

class DataNode;

/// The addresses of the studio's services. An empty one switches its service off.
struct ServiceSettings {
  static constexpr std::string_view kAssetName = "ServiceSettings";

  std::string configService;
  /// The page that the consent window links to.
  std::string consentPage;

  static ServiceSettings& instance();
  void read(const DataNode& file);

  /// Empty without a configuration service.
  std::string configDocument(std::string_view path) const;
};

} // namespace rivet
