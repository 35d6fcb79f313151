/*
 * Runs the settings screen: one main panel and three side panels, of which showPanel leaves one
 * visible with its caption. Presses go to the functions in rivet::options, which change the game,
 * and the screen then redraws what depends on them. ShowSettingsView must run before the music and
 * sound toggles have an effect, since isFirst blocks them until then. OnBackBtnClick is the way
 * out of the screen, and a login event takes the same path. The consent button waits for a web
 * reply that names the player's country.
 */
#include "rewards/settings/SettingsInspector.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/language/LocalizationManagerQRX.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/net/Json.h"
#include "engine/net/Web.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "platform/ServiceSettings.h"
#include "rewards/settings/SettingsRules.h"
#include "services/Links.h"
#include "services/social/FBManager.h"

namespace rivet {
namespace {

/// Where the player must be able to withdraw consent. Greece is listed as the Union writes it.
constexpr std::string_view kConsentCountries[] = {
    "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "NO", "MT",
    "SK", "DE", "IT", "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "CH", "LI", "IS", "GB",
};

/// The map's windows greet a first login differently.
void noteFirstLogin() {
  // A player counts as new while the stored id is empty. Scenes without these windows have nothing
  // to note, so a null result is skipped.
  if (auto* windows = findComponent<GalleryCanvasViewWindows>())
    windows->isFirstFbLogin = progress().facebook().fb_id().empty();
}

} // namespace

void SettingsInspector::onEnable() {
  FBManager::OnLogged().add(this, [this](bool) { OnBackBtnClick(); });
}

void SettingsInspector::onStart() {
  if (btnGDPR) {
    // Hidden until countryFound has a listed country. If the request brings no readable answer,
    // the button stays hidden.
    btnGDPR->object().setActive(false);
    btnGDPR->setOnClick(this, &SettingsInspector::ShowWindow);
    const std::string url = platform::addressOf(platform::serviceSettings().addresses.geolocation, "/json");
    sendRequest(*this, platform::serviceRequest(url), [this](const WebReply& reply) { countryFound(reply); });
  }
  Audio::applySettings();
  RefreshFlag();
  for (const Handle<Object>& unwanted : OffForAndroid)
    unwanted->setActive(false);
}

void SettingsInspector::onUpdate() {
  // Asked anew on every frame, so the two texts follow the login state however it was changed.
  fbTextLogin->setActive(!FBManager::isLogged());
  fbTextLogout->setActive(FBManager::isLogged());
}

void SettingsInspector::onDisable() {
  // The listener added in onEnable captures this, so it is taken off with the same key. Setting
  // isFirst again makes the toggles wait for the next ShowSettingsView.
  FBManager::OnLogged().remove(this);
  isFirst = true;
}

void SettingsInspector::countryFound(const WebReply& reply) {
  const std::optional<Json> answer = Json::parse(reply.body);
  if (!answer)
    return;
  // A reply without the field gives an empty region. No code is found in an empty text, so the
  // button is then switched off.
  region = (*answer)["countryCode"].text().value_or("");
  logInfo("{}", region);
  const auto listed = [this](std::string_view code) { return region.find(code) != std::string::npos; };
  btnGDPR->object().setActive(std::ranges::any_of(kConsentCountries, listed));
}

void SettingsInspector::showPanel(const Object* panel, const Object* caption) {
  // One pass over all eight objects both hides the old pair and shows the new one, so callers need
  // not know which panel was open.
  for (Object* each : {SettingsPanel, CreditsPanel, ControlsPanel, LanguagePanel, settingsCaption, creditsCaption,
                       controlsCaption, languageCaption})
    each->setActive(each == panel || each == caption);
}

void SettingsInspector::ShowSettingsView() {
  ShowResetBtn();
  musicToggleUI->setOn(!Audio::musicEnabled());
  soundToggleUI->setOn(!Audio::soundEnabled());
  // Cleared only after both toggles have been set. Until then MusicToggle and SoundToggle do
  // nothing, so filling in the screen for the first time cannot flip a switch.
  isFirst = false;
  showGhost();
  showPanel(SettingsPanel, settingsCaption);
  SettingsView->setActive(true);
}

bool SettingsInspector::isCreditsOpened() const { return CreditsPanel->live(); }
bool SettingsInspector::isControlsOpened() const { return ControlsPanel->live(); }
bool SettingsInspector::isLanguageOpened() const { return LanguagePanel->live(); }

void SettingsInspector::OnBackBtnClick() {
  // With a side panel open, this only goes back to the main one and saves nothing. From the main
  // panel it closes the view and saves, which is what keeps music and sound changes, since their
  // toggles do not save. The reset button also returns to its first state, dropping an unanswered
  // question.
  if (isCreditsOpened() || isControlsOpened() || isLanguageOpened())
    return showPanel(SettingsPanel, settingsCaption);
  SettingsView->setActive(false);
  ProgressManager::SaveAll();
  ShowResetBtn();
}

void SettingsInspector::MusicToggle() {
  if (!isFirst)
    options::toggleMusic();
}

void SettingsInspector::SoundToggle() {
  if (!isFirst)
    options::toggleSound();
}

void SettingsInspector::OnGhostButtonClick() {
  options::toggleGhost();
  showGhost();
}

void SettingsInspector::showGhost() {
  GhostOnText->setActive(progress().settings().isGhost);
  GhostOffText->setActive(!progress().settings().isGhost);
}

void SettingsInspector::ShowControlsSettings() {
  showPanel(ControlsPanel, controlsCaption);
  // Extra controls keep the right-handed flags, so that card stays lit beside the extra one.
  const ProgressManager::Settings& settings = progress().settings();
  // Tilt is stored with isLeftHanded set as well, so the left card must also check isTilt or both
  // would light.
  LeftControlls->show(settings.isLeftHanded && !settings.isTilt);
  RightControlls->show(!settings.isLeftHanded && !settings.isTilt);
  TiltControlls->show(settings.isTilt);
  ExtraControlls->show(settings.isExtraControlls);
}

void SettingsInspector::ChangeControls(int scheme) { options::chooseControls(scheme); }

void SettingsInspector::OnLanguageChanged(std::string_view language_code) {
  options::changeLanguage(language_code);
  RefreshFlag();
}

void SettingsInspector::RefreshFlag() {
  const std::string sprite = GetSpriteByName(LocalizationManagerQRX::instance().currentlyLanguageCode());
  languageFlag->setSprite(sprite);
  // A language without a flag gives an empty sprite name, and the image is then switched off.
  languageFlag->setEnabled(!sprite.empty());
}

std::string SettingsInspector::GetSpriteByName(std::string_view code) {
  const options::Flag* flag = options::flagOf(code);
  return flag ? flag->sprite : "";
}

// The first of two steps: nothing is reset here, only the two answers take the button's place.
void SettingsInspector::ShowConfirmResetBtns() {
  ResetBtn->setActive(false);
  for (Object* answer : {ResetYesBtn, ResetNoBtn}) {
    answer->setActive(true);
    answer->get<ClipPlayer>()->play();
  }
}

void SettingsInspector::ShowResetBtn() {
  ResetBtn->setActive(true);
  ResetBtnText->setActive(true);
  for (Object* other : {ResetYesBtn, ResetNoBtn, ClearedBtnText})
    other->setActive(false);
}

void SettingsInspector::OnResetYesBtnClick() {
  options::resetGame();
  noteFirstLogin();
  // This has to come before the two lines below, because ShowResetBtn shows the normal text and
  // hides the cleared one.
  ShowResetBtn();
  ResetBtnText->setActive(false);
  ClearedBtnText->setActive(true);
}

void SettingsInspector::FacebookLogInLogOut() {
  if (FBManager::isLogged())
    FBManager::LogOut();
  else
    FBManager::LogIn();
  noteFirstLogin();
}

void SettingsInspector::ActivateCheatCounter() {
  // The panel is tested first, so presses made outside the credits are not counted.
  if (isCreditsOpened() && options::countCheatPress(cheatCount))
    OpenDebug();
}

void SettingsInspector::OpenDebug() {
  options::openDebugPanel();
  // Out of the credits, and then out of the screen.
  OnBackBtnClick();
  OnBackBtnClick();
}

// The field cahs keeps the window between presses, so a later press can show it again without
// loading its scene.
void SettingsInspector::ShowWindow() { options::showConsent(*this, cahs); }

void SettingsInspector::OnPrivacyPolicyClick() { openLink(Link::Privacy); }

void SettingsInspector::OnTermsOfUseClick() { openLink(Link::Terms); }

void SetLanguageButton::onStart() {
  si = findComponent<SettingsInspector>();
  object().get<ui::Button>()->onClick.add(this, [this] {
    // The button knows its language only by its picture: "flag_de" leads to "de-DE". A picture
    // that is not in the table makes the press do nothing.
    const auto flag = std::ranges::find(options::flags(), im->sprite(), &options::Flag::sprite);
    if (flag != options::flags().end())
      si->OnLanguageChanged(flag->language);
  });
}

} // namespace rivet
