#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Encoding.h"
#include "platform/Device.h"
#include "platform/desktop/Processes.h"
#include "platform/desktop/Screens.h"

#include <sys/utsname.h>

namespace rivet::platform {
namespace {

/// The folder of the game's own pages, as the start of their links.
std::string pagesLink() { return fileUrl(contentPath("pages")) + '/'; }

/// A notice names no more of a link than this, so that it stays a line or two.
constexpr std::size_t kLongestShownLink = 48;

/// What a player can look for: the file of one of the game's own pages, else the link itself. The log has the
/// whole path, the notice only the page's name or the start of the link.
void cannotOpen(const std::string& link) {
  const std::string pages = pagesLink();
  const bool ours = link.starts_with(pages);
  logWarning("Nothing could open {}", ours ? (contentPath("pages") / link.substr(pages.size())).string() : link);
  std::string shown = ours ? link.substr(pages.size()) : link;
  if (shown.size() > kLongestShownLink) {
    std::size_t end = kLongestShownLink - 3;
    // Not inside a character.
    while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80)
      --end;
    shown = shown.substr(0, end) + "...";
  }
  showNotice("notice_no_browser", shown);
}

bool mayOpen(std::string_view link) {
  if (link.starts_with("file:")) {
    const std::string pages = pagesLink();
    const std::string_view page = link.substr(std::min(pages.size(), link.size()));
    return link.starts_with(pages) && !page.empty() && page.find_first_of("/%") == page.npos && !page.starts_with('.');
  }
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

  std::string pageLink(std::string_view page) const override { return pagesLink().append(page); }

  void openLink(const std::string& link) override {
    if (!mayOpen(link)) {
      showNotice("notice_no_link");
      return;
    }
    linkOpened(link);
    // The opener ends with a failing status when it finds nothing to open the link with.
    const auto ended = [link](bool well) {
      if (!well)
        cannotOpen(link);
    };
    if (world().options.interactive && !processes_.start({"xdg-open", link}, ended))
      cannotOpen(link);
  }

private:
  FrameProcesses processes_;
};

} // namespace

Device& device() { return service<DesktopDevice>(); }

} // namespace rivet::platform
