#include "rewards/settings/SettingsRules.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/language/LocalizationManagerQRX.h"
#include "app/language/LocalizationObjectReferences.h"
#include "app/language/interfacesLocalizator.h"
#include "debug/DebugFacade.h"
#include "debug/GameCheats.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"
#include "rewards/Fortune.h"
#include "rewards/GDPR_Controller.h"
#include "services/NotificationsWrapper.h"
#include "services/social/FBManager.h"

#include <cctype>

namespace rivet::options {
namespace {

constexpr Flag kFlags[] = {
    {"pt-BR", "BR"}, {"pl-PL", "PL"}, {"ko", "KO"},    {"ja-JP", "JP"}, {"it-IT", "IT"}, {"id-ID", "ID"},
    {"de-DE", "DE"}, {"fr-FR", "FR"}, {"en-US", "US"}, {"en-GB", "GB"}, {"nl-NL", "NL"}, {"zh-TW", "TW"},
    {"zh-CN", "CN"}, {"ru-RU", "RU"}, {"es", "ES"},    {"sv-SE", "SV"}, {"tr-TR", "TR"}, {"uk", "UA"},
};
constexpr int kCheatPresses = 10;
constexpr double kConsentLoadSeconds = 0.5;

} // namespace

void chooseControls(int scheme) {
  ProgressManager::Settings& settings = progress().settings();
  settings.isTilt = scheme == int(Controls::Tilt);
  settings.isLeftHanded = settings.isTilt || scheme == int(Controls::LeftHanded);
  settings.isExtraControlls = scheme == int(Controls::Extra);
  ProgressManager::SaveAll();
}

Controls chosenControls() {
  const ProgressManager::Settings& settings = progress().settings();
  if (settings.isExtraControlls)
    return Controls::Extra;
  if (settings.isTilt)
    return Controls::Tilt;
  return settings.isLeftHanded ? Controls::LeftHanded : Controls::RightHanded;
}

void toggleMusic() {
  Audio::SetMusicEnabled(!Audio::musicEnabled());
  progress().settings().isMusic = Audio::musicEnabled();
}

void toggleSound() {
  Audio::SetSoundEnabled(!Audio::soundEnabled());
  progress().settings().isSound = Audio::soundEnabled();
}

void toggleGhost() {
  progress().settings().isGhost = !progress().settings().isGhost;
  ProgressManager::SaveAll();
}

std::string Flag::sprite() const {
  std::string name = "flag_";
  for (const char letter : letters)
    name += char(std::tolower(letter));
  return name;
}

std::span<const Flag> flags() { return kFlags; }

const Flag* flagOf(std::string_view language) {
  const Flag* found = std::ranges::find(kFlags, language, &Flag::language);
  return found == std::end(kFlags) ? nullptr : found;
}

void changeLanguage(std::string_view code) {
  LocalizationManagerQRX::instance().SaveNextAvailableLanguage(code);
  preferences().flush();
  for (LocalizationObjectReferences* labels : findComponents<LocalizationObjectReferences>())
    labels->RefreshLanguageLables();
  if (LocalizationObjectReferences* wheel = Fortune::GetFortuneLolization())
    wheel->RefreshLanguageLables();
  if (auto* words = findComponent<interfacesLocalizator>())
    words->Refresh();
}

void resetGame() {
  progress().Reset();
  NotificationsWrapper::ClearAll();
  preferences().removeAll();
  preferences().flush();
  GameEnergyLogic::Reset();
  Audio::applySettings();
  if (FBManager::isLogged()) {
    FBManager::DeletePlayerScores();
    FBManager::LogOut();
    FBManager::forgetUsers();
  }
  GameManager::instance().LoadLevel(kTitleScene, true);
}

void showConsent(Component& owner, Handle<Object>& window) {
  if (window)
    return window->setActive(true);
  if (scenes().isLoaded(kAgeGateScene))
    scenes().unload(kAgeGateScene);
  scenes().load(kAgeGateScene, LoadMode::Additive);
  owner.after(waitSeconds(kConsentLoadSeconds), [&window] {
    if (const auto* consent = findComponent<GDPR_Controller>())
      window = consent->_GdprWindow;
  });
}

bool countCheatPress(int& count) {
  if (++count != kCheatPresses)
    return false;
  count = std::numeric_limits<int>::min();
  return true;
}

void openDebugPanel() {
  using Velbrin::DebugModule::DebugFacade;
  DebugFacade::Init();
  DebugFacade::SetCustomAction(GameCheats::Create);
}

} // namespace rivet::options
