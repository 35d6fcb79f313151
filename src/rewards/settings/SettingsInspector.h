#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

struct WebReply;

/// A second settings screen, for a scene to open by a button of its own. Beside the map's settings it has a social
/// login, and offers the consent window by the player's country and not by age.
class SettingsInspector final : public Component {
public:
  Handle<Object> SettingsView, SettingsPanel, CreditsPanel, ControlsPanel, LanguagePanel;
  Handle<Object> settingsCaption, creditsCaption, controlsCaption, languageCaption;
  /// On while the switch is off.
  Handle<ui::Toggle> musicToggleUI, soundToggleUI;
  Handle<Object> GhostOnText, GhostOffText;
  Handle<ui::Toggle> LeftControlls, RightControlls, TiltControlls, ExtraControlls;
  Handle<Object> ResetBtn, ResetYesBtn, ResetNoBtn, ResetBtnText, ClearedBtnText;
  Handle<ui::Image> languageFlag;
  Handle<Object> fbTextLogin, fbTextLogout;
  Handle<ui::Button> btnGDPR;
  std::vector<Handle<Object>> OffForAndroid;
  /// The country code last received.
  std::string region;

  void ShowSettingsView();
  /// From a panel to the main one, and from there out.
  void OnBackBtnClick();
  void ShowCredits() { showPanel(CreditsPanel, creditsCaption); }
  void ShowControlsSettings();
  void OnLanguageButton() { showPanel(LanguagePanel, languageCaption); }

  void MusicToggle();
  void SoundToggle();
  void OnGhostButtonClick();
  void ChangeControls(int scheme);
  void OnLanguageChanged(std::string_view language_code);
  void RefreshFlag();
  /// The flag of a language code, or an empty name.
  static std::string GetSpriteByName(std::string_view code);

  void ShowConfirmResetBtns();
  void ShowResetBtn();
  void OnResetYesBtnClick();

  void FacebookLogInLogOut();
  void ActivateCheatCounter();
  void ShowWindow();
  void OnPrivacyPolicyClick();
  void OnTermsOfUseClick();

private:
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
  void countryFound(const WebReply& reply);
  void showPanel(const Object* panel, const Object* caption);
  void showGhost();
  bool isCreditsOpened() const;
  bool isControlsOpened() const;
  bool isLanguageOpened() const;
  void OpenDebug();

  Handle<Object> cahs;
  int cheatCount = 0;
  /// The screen is not set up yet, so its toggles say nothing about the switches.
  bool isFirst = true;
};

/// A flag that chooses its language.
class SetLanguageButton final : public Component {
public:
  Handle<ui::Image> im;

private:
  void onStart() override;

  Handle<SettingsInspector> si;
};

} // namespace rivet
