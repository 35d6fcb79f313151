/*
 * Carries out the choices made on a settings screen. Most functions write to the progress settings
 * or to a manager directly and keep no state of their own; the press counter and the consent
 * window belong to the caller, who passes them in by reference. Control schemes are stored as
 * three flags, which chooseControls writes and chosenControls reads back in a fixed order.
 */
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

namespace rivet::options {
namespace {

constexpr Flag kFlags[] = {
    {"pt-BR", "flag_br", "_btnBR", "_objBRInactive"}, {"pl-PL", "flag_pl", "_btnPL", "_objPLInactive"},
    {"ko", "flag_ko", "_btnKO", "_objKOInactive"},    {"ja-JP", "flag_jp", "_btnJP", "_objJPInactive"},
    {"it-IT", "flag_it", "_btnIT", "_objITInactive"}, {"id-ID", "flag_id", "_btnID", "_objIDInactive"},
    {"de-DE", "flag_de", "_btnDE", "_objDEInactive"}, {"fr-FR", "flag_fr", "_btnFR", "_objFRInactive"},
    {"en-US", "flag_us", "_btnUS", "_objUSInactive"}, {"en-GB", "flag_gb", "_btnGB", "_objGBInactive"},
    {"nl-NL", "flag_nl", "_btnNL", "_objNLInactive"}, {"zh-TW", "flag_tw", "_btnTW", "_objTWInactive"},
    {"zh-CN", "flag_cn", "_btnCN", "_objCNInactive"}, {"ru-RU", "flag_ru", "_btnRU", "_objRUInactive"},
    {"es", "flag_es", "_btnES", "_objESInactive"},    {"sv-SE", "flag_sv", "_btnSV", "_objSVInactive"},
    {"tr-TR", "flag_tr", "_btnTR", "_objTRInactive"}, {"uk", "flag_ua", "_btnUA", "_objUAInactive"},
};
constexpr int kCheatPresses = 10;
constexpr double kConsentLoadSeconds = 0.5;

} // namespace

// The number follows the order of Controls: 0 left-handed, 1 right-handed, 2 tilt, 3 extra. Scheme
// 2 sets both isTilt and isLeftHanded, while 1 or an unknown 7 leaves all three flags false.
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
  // Has to be asked before isLeftHanded, which tilt sets too; otherwise tilt would read as
  // left-handed.
  if (settings.isTilt)
    return Controls::Tilt;
  return settings.isLeftHanded ? Controls::LeftHanded : Controls::RightHanded;
}

void toggleMusic() {
  Audio::SetMusicEnabled(!Audio::musicEnabled());
  // The setting is read back from Audio and not worked out apart, so the two agree after the
  // switch.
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
  // The wheel's labels are fetched on their own and may be absent, as may the interface texts
  // below.
  if (LocalizationObjectReferences* wheel = Fortune::GetFortuneLolization())
    wheel->RefreshLanguageLables();
  if (auto* words = findComponent<interfacesLocalizator>())
    words->Refresh();
}

void resetGame() {
  progress().Reset();
  NotificationsWrapper::ClearAll();
  preferences().removeAll();
  // Flushed after the removal, so that the emptied preferences are what gets written.
  preferences().flush();
  GameEnergyLogic::Reset();
  Audio::applySettings();
  if (FBManager::isLogged()) {
    // The scores go while the login still stands, and the known users are forgotten after it has
    // ended.
    FBManager::DeletePlayerScores();
    FBManager::LogOut();
    FBManager::forgetUsers();
  }
  GameManager::instance().LoadLevel(kTitleScene, true);
}

void showConsent(Component& owner, Handle<Object>& window) {
  // Once the window is known it is only shown again. Otherwise a copy of the scene that is already
  // loaded is dropped first, and a new one is added on top of the current screen.
  if (window)
    return window->setActive(true);
  if (scenes().isLoaded(kAgeGateScene))
    scenes().unload(kAgeGateScene);
  scenes().load(kAgeGateScene, LoadMode::Additive);
  // The window is looked up after half a second, not at once. If no controller is found by then,
  // `window` stays empty and the next call loads the scene again. It is captured by reference, so
  // it must outlive the wait.
  owner.after(waitSeconds(kConsentLoadSeconds), [&window] {
    if (const auto* consent = findComponent<GDPR_Controller>())
      window = consent->_GdprWindow;
  });
}

bool countCheatPress(int& count) {
  if (++count != kCheatPresses)
    return false;
  // From 0, the tenth press returns true. The count then drops to the lowest int, so it would take
  // over two billion more presses to reach ten again.
  count = std::numeric_limits<int>::min();
  return true;
}

void openDebugPanel() {
  using Velbrin::DebugModule::DebugFacade;
  DebugFacade::Init();
  DebugFacade::SetCustomAction(GameCheats::Create);
}

} // namespace rivet::options
