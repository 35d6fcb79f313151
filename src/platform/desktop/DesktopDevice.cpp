#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Device.h"
#include "platform/desktop/Processes.h"
#include "platform/desktop/Screens.h"

#include <sys/utsname.h>

namespace rivet::platform {
namespace {

bool mayOpen(std::string_view link) {
  return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
}

std::string machineName() {
  const std::string text = readFile("/sys/class/dmi/id/product_name").value_or("");
  return text.empty() ? "Desktop" : text.substr(0, text.find('\n'));
}

std::string graphicsDriver() {
  std::error_code none;
  const auto driver = std::filesystem::read_symlink("/sys/class/drm/card0/device/driver", none);
  return none ? "Unknown graphics" : driver.filename().string();
}

class DesktopDevice final : public Device {
public:
  DeviceDescription describe() const override {
    utsname system{};
    uname(&system);
    return {machineName(), graphicsDriver(), fmt::format("{} {} {}", system.sysname, system.release, system.machine)};
  }

  void openLink(const std::string& link) override {
    if (!mayOpen(link)) {
      showNotice("notice_no_link");
      return;
    }
    linkOpened(link);
    if (world().options.interactive && !processes_.start({"xdg-open", link}))
      showNotice("notice_no_browser");
  }

private:
  Processes processes_;
};

} // namespace

Device& device() { return service<DesktopDevice>(); }

} // namespace rivet::platform
