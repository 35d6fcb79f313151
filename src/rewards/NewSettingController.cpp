/*
 * Drives the settings window, in which one of four panes shows at a time. onEnable binds the
 * buttons, and Show opens the window on the general pane. A tab goes through switchTo, and its
 * pane is redrawn from the stored options only when it was not showing already. The handlers of
 * the switches and control schemes change the option first and then redraw, so the markers follow
 * the stored value and not a copy kept here.
 */
#include "rewards/NewSettingController.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/language/LocalizationManagerQRX.h"
#include "app/language/LocalizationObjectReferences.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Kit.h"
#include "map/MapPanel.h"
#include "map/MapUIView.h"
#include "rewards/settings/SettingsRules.h"
#include "services/Links.h"

namespace rivet {
namespace {

/// Younger players were never asked for consent, and cannot give it.
constexpr int kOldestChild = 15;

void click() { Audio::PlayAsync("btn_push"); }

void showSwitch(bool on, Object& onMarker, Object& offMarker, ui::Button& switchOn, ui::Button& switchOff) {
  onMarker.setActive(on);
  offMarker.setActive(!on);
  switchOn.object().setActive(!on);
  switchOff.object().setActive(on);
}

} // namespace

void NewSettingController::onEnable() {
  // This tab has two handlers, the press counter and the pane. Being separate, the counter also
  // counts presses made while the general pane is already showing.
  _btnGeneral->setOnClick(this, &NewSettingController::ActivateCheatCounter);
  _btnGeneral->onClick.add(this, &NewSettingController::ShowGeneralPane);
  _btnControlls->setOnClick(this, &NewSettingController::ShowControlls);
  _btnLanguages->setOnClick(this, &NewSettingController::ShowLanguage);
  _btnCredits->setOnClick(this, &NewSettingController::ShowCredits);
  _btnLicence->setOnClick(this, &NewSettingController::OnTermsOfUseClick);
  _btnPrivacyPolicy->setOnClick(this, &NewSettingController::OnPrivacyPolicyClick);
  _btnShowConcentForm->setOnClick(this, &NewSettingController::ShowWindow);
  // A player of 15 does not see the button, one of 16 does.
  _btnShowConcentForm->object().setActive(progress().settings().yourAge > kOldestChild);
  // The code is captured by itself because the loop's reference ends with each turn. It is a
  // string_view, so the characters it points to must outlive the button's handler.
  for (const LanguageButton& language : languages)
    language.button->setOnClick(this, [this, code = language.code] { Swap(code, true); });
  bindGeneralPane();
}

void NewSettingController::bindGeneralPane() {
  // Both halves may share one toggle, because showSwitch leaves only the half that is not in force
  // to be pressed.
  for (ui::Button* half : {_btnMusicOn, _btnMusicOff})
    half->setOnClick(this, &NewSettingController::MusicToggle);
  for (ui::Button* half : {_btnSoundOn, _btnSoundOff})
    half->setOnClick(this, &NewSettingController::SoundToggle);
  for (ui::Button* half : {_btnShadowOn, _btnShadowOff})
    half->setOnClick(this, &NewSettingController::OnGhostButtonClick);
  // Makes a handler that opens or closes the reset question. The flag is copied into it, as the
  // argument is gone by the time of the click.
  const auto ask = [this](bool asking) {
    return [this, asking] {
      click();
      _objResetGameYesNo->setActive(asking);
    };
  };
  _btnResetGame->setOnClick(this, ask(true));
  _btnResetGameNo->setOnClick(this, ask(false));
  _btnResetGameYes->setOnClick(this, &NewSettingController::OnResetYesBtnClick);
}

void NewSettingController::Show() {
  Audio::PlayAsync("screen_on");
  // Needed before ShowGeneralPane: switchTo refuses a pane that is still active, so one left from
  // the last showing would not be redrawn.
  hidePanes();
  object().setActive(true);
  panel->open();
  ShowGeneralPane();
  _txtVersion->setText(progress().settings().Version);
}

void NewSettingController::hidePanes() {
  for (Object* pane : {_objPaneGeneral, _objPaneControlls, _objPaneLanguage, _objPaneCredits})
    pane->setActive(false);
}

bool NewSettingController::switchTo(Object& pane, Animator& tab) {
  // Comes before the check, so that pressing the current tab still makes its sound.
  click();
  if (pane.active())
    return false;
  hidePanes();
  // Tabs are compared by address, so the tab passed in must be one of these four or none of them
  // lights up.
  for (Animator* each : {_animGeneral, _animControlls, _animLanguages, _animCredits})
    each->setFlag(ui::kOnFlag, each == &tab);
  pane.setActive(true);
  return true;
}

void NewSettingController::ShowGeneralPane() {
  if (!switchTo(*_objPaneGeneral, *_animGeneral))
    return;
  // A reset question left open does not come back with the pane.
  _objResetGameYesNo->setActive(false);
  showSwitches();
}

void NewSettingController::ShowControlls() {
  if (switchTo(*_objPaneControlls, *_animControlls))
    showControls();
}

void NewSettingController::ShowLanguage() {
  if (switchTo(*_objPaneLanguage, *_animLanguages))
    Swap(LocalizationManagerQRX::instance().currentlyLanguageCode(), false);
}

void NewSettingController::ShowCredits() { switchTo(*_objPaneCredits, *_animCredits); }

// Reads all three options anew, so a toggle can call it without knowing which switch has changed.
void NewSettingController::showSwitches() {
  showSwitch(Audio::musicEnabled(), *_objInactiveMusicOn, *_objInactiveMusicOff, *_btnMusicOn, *_btnMusicOff);
  showSwitch(Audio::soundEnabled(), *_objInactiveSoundOn, *_objInactiveSoundOff, *_btnSoundOn, *_btnSoundOff);
  showSwitch(progress().settings().isGhost, *_objInactiveShadowOn, *_objInactiveShadowOff, *_btnShadowOn,
             *_btnShadowOff);
}

void NewSettingController::MusicToggle() {
  click();
  options::toggleMusic();
  ProgressManager::SaveAll();
  showSwitches();
}

void NewSettingController::SoundToggle() {
  click();
  options::toggleSound();
  ProgressManager::SaveAll();
  showSwitches();
}

void NewSettingController::OnGhostButtonClick() {
  click();
  options::toggleGhost();
  showSwitches();
}

void NewSettingController::OnResetYesBtnClick() {
  click();
  options::resetGame();
}

void NewSettingController::ChangeControls(int controlltipe) {
  click();
  options::chooseControls(controlltipe);
  showControls();
}

void NewSettingController::showControls() {
  // The place in this list is the scheme's number, so the order must match options::Controls. If
  // the chosen scheme is 2, only _togTilt is marked.
  for (int scheme = 0; Object * marker : {_togLeftHanded, _togRightHanded, _togTilt, _togExtra})
    marker->setActive(options::Controls(scheme++) == options::chosenControls());
}

void NewSettingController::Swap(std::string_view Code, bool need) {
  if (need)
    click();
  // A code that matches no entry leaves all markers off.
  for (const LanguageButton& language : languages)
    language.marker->setActive(language.code == Code);
  if (!options::flagOf(Code))
    logError("Wrong Code");
  if (need)
    OnLanguageChanged(Code);
}

void NewSettingController::OnLanguageChanged(std::string_view language_code) {
  // Must come first, so that the labels below refresh in the new language.
  options::changeLanguage(language_code);
  for (const auto& labels : localizationScripstSettings)
    labels->RefreshLanguageLables();
  // The window's caption belongs to the map view and not to the labels listed here, so it is set
  // again separately.
  if (MapUIView* frame = MapUIView::instance())
    frame->showCaption("SETTINGS");
}

void NewSettingController::ShowWindow() {
  click();
  options::showConsent(*this, cahs);
}

void NewSettingController::OnTermsOfUseClick() {
  click();
  openLink(Link::Terms);
}

void NewSettingController::OnPrivacyPolicyClick() {
  click();
  openLink(Link::Privacy);
}

// The rule for when to open the panel lies in countCheatPress; the count is a member so that it
// can carry over from press to press.
void NewSettingController::ActivateCheatCounter() {
  if (options::countCheatPress(cheatCount))
    OpenDebug();
}

void NewSettingController::OpenDebug() { options::openDebugPanel(); }

} // namespace rivet
