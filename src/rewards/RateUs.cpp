/*
 * Decides whether the rating prompt appears, and supplies its texts and store address. A flag in
 * memory says that a prompt is due, a stored preference says whether the question is settled, and
 * RateApp consults both before it uses the flag up. The texts are kept as keys and translated on
 * each call.
 */
#include "rewards/RateUs.h"

#include "app/config/SettingsAsset.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Translations.h"
#include "rewards/prompts/RateUsDoubleWindow.h"
#include "services/Links.h"

namespace rivet {
namespace {

constexpr std::string_view kRatedKey = "Rated";

struct Prompt {
  bool due = false;
};

} // namespace

RateUsSettings& RateUsSettings::instance() { return settingsAsset<RateUsSettings>(); }

void RateUsSettings::read(const DataNode& file) {
  const SettingsSection field(file);
  // A key that the file lacks leaves its field as it was.
  for (auto [key, text] :
       {std::pair{"title", &title}, {"message", &message}, {"rate", &rate}, {"later", &later}, {"no", &no}})
    if (const DataNode* entry = file.find(key))
      *text = readTextKey(*entry);
  field("url_android", url_android);
  field("url_ios", url_ios);
}

bool RateUs::previousSuccessLevelAndFirstWin() { return service<Prompt>().due; }

void RateUs::SetPreviousSuccessLevelAndFirstWin(bool due) { service<Prompt>().due = due; }

void RateUs::RateApp(int) {
  // A missing preference reads as -1 and an unsettled answer as 0, so both let the prompt through.
  // Returning here leaves the flag set for a later call.
  if (!previousSuccessLevelAndFirstWin() || preferences().integer(kRatedKey, -1) > 0)
    return;
  RateUsDoubleWindow::Show();
  SetPreviousSuccessLevelAndFirstWin(false);
}

void RateUs::recordAnswer(bool settled) {
  preferences().setInteger(kRatedKey, settled ? 1 : 0);
  preferences().flush();
}

std::string RateUs::r_title() { return translate(RateUsSettings::instance().title); }
std::string RateUs::r_message() { return translate(RateUsSettings::instance().message); }
std::string RateUs::r_rate() { return translate(RateUsSettings::instance().rate); }
std::string RateUs::r_later() { return translate(RateUsSettings::instance().later); }
std::string RateUs::r_no() { return translate(RateUsSettings::instance().no); }

// An address in the settings wins; without one the shared store link is used.
std::string RateUs::r_url() {
  const std::string& own = RateUsSettings::instance().url_android;
  return own.empty() ? linkAddress(Link::StorePage) : own;
}

} // namespace rivet
