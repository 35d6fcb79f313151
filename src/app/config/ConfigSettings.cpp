#include "app/config/ConfigSettings.h"

#include "app/config/SettingsAsset.h"
#include "engine/net/Web.h"

#include <fmt/core.h>

namespace rivet {

ConfigSettings& ConfigSettings::instance() { return settingsAsset<ConfigSettings>(); }

void ConfigSettings::read(const DataNode& file) {
  file.allowOnly({"httpAddress", "username", "password", "useCache"});
  const SettingsSection field(file);
  field("httpAddress", httpAddress);
  field("username", username);
  field("password", password);
  field("useCache", useCache);
}

WebRequest ConfigSettings::CreateRequest(Method method, std::string_view fileName) const {
  // An FTP address that ends in a slash gets the folder's listing.
  const std::string url = fileAddress(fileName) + (method == Method::Listing && !fileName.empty() ? "/" : "");
  return {.url = httpAddress.empty() ? "" : url,
          .user = username,
          .password = password,
          .timeOnly = method == Method::ModifiedTime};
}

std::string ConfigSettings::fileAddress(std::string_view fileName) const {
  std::string_view address = httpAddress;
  if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
    address.remove_prefix(scheme + 3);
  const std::string_view server = address.substr(0, address.find('/'));
  const std::string_view folder = address.substr(server.size());
  const std::string_view host = httpAddress.starts_with("ftp://") ? server : server.substr(0, server.find(':'));
  return fmt::format("ftp://{}{}{}{}", host, folder, folder.ends_with('/') ? "" : "/", fileName);
}

} // namespace rivet
