/*
 * Reads the service addresses from the settings asset and builds document addresses from them.
 */
#include "services/ServiceSettings.h"

#include "app/config/SettingsAsset.h"

namespace rivet {

ServiceSettings& ServiceSettings::instance() { return settingsAsset<ServiceSettings>(); }

void ServiceSettings::read(const DataNode& file) {
  const SettingsSection field(file);
  field("configService", configService);
  field("consentPage", consentPage);
}

// The path is appended as it stands, so a slash between the two has to come from one of them.
std::string ServiceSettings::configDocument(std::string_view path) const {
  return configService.empty() ? std::string() : configService + std::string(path);
}

} // namespace rivet
