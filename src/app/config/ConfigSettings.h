#pragma once

#include <string>
#include <string_view>

namespace rivet {

class DataNode;
struct WebRequest;

/// Where the team keeps the configuration documents, and whether the game prefers copies fetched from there.
struct ConfigSettings {
  static constexpr std::string_view kAssetName = "ConfigSettings";

  /// See FTPListDetail.h.
  struct FTPListDetail;
  enum class Method { Listing, Download, ModifiedTime };

  std::string httpAddress;
  std::string username;
  std::string password; ///< Never log or show it.
  bool useCache = false;

  static ConfigSettings& instance();
  void read(const DataNode& file);

  /// For a file in the documents' folder, or the folder's listing. Without `httpAddress` the request has no address.
  WebRequest CreateRequest(Method method, std::string_view fileName = {}) const;

private:
  /// Only an address that is an FTP one already keeps its port.
  std::string fileAddress(std::string_view fileName) const;
};

} // namespace rivet
