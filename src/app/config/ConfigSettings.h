#pragma once

#include <string>
#include <string_view>

namespace rivet {

class DataNode;

/// Where the team keeps the configuration documents, and whether the game prefers copies fetched from there.
struct ConfigSettings {
  static constexpr std::string_view kAssetName = "ConfigSettings";

  std::string httpAddress;
  std::string username;
  std::string password; ///< Never log or show it.
  bool useCache = false;

  static ConfigSettings& instance();
  void read(const DataNode& file);

  /// The FTP address of a file in the documents' folder, without the account. Only an address that is an FTP
  /// one already keeps its port.
  std::string fileAddress(std::string_view fileName) const;
};

} // namespace rivet
