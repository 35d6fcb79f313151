#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

class Animator;
class LocalizationObjectReferences;
class MapPanel;

/// The map's settings window, with its four panes.
class NewSettingController final : public Component {
public:
  struct LanguageButton {
    std::string_view code;
    Handle<ui::Button> button;
    /// Shown on the current language.
    Handle<Object> marker;
  };

  Handle<MapPanel> panel;
  Handle<ui::Label> _txtVersion;
  std::vector<Handle<LocalizationObjectReferences>> localizationScripstSettings;

  Handle<ui::Button> _btnGeneral, _btnControlls, _btnLanguages, _btnCredits;
  Handle<ui::Button> _btnLicence, _btnPrivacyPolicy, _btnShowConcentForm;
  Handle<Animator> _animGeneral, _animControlls, _animLanguages, _animCredits;
  Handle<Object> _objPaneGeneral, _objPaneControlls, _objPaneLanguage, _objPaneCredits;

  // Each half of a switch is a marker while it is the chosen one, and a button while it is not.
  Handle<Object> _objInactiveMusicOn, _objInactiveMusicOff, _objInactiveSoundOn, _objInactiveSoundOff;
  Handle<Object> _objInactiveShadowOn, _objInactiveShadowOff;
  Handle<ui::Button> _btnMusicOn, _btnMusicOff, _btnSoundOn, _btnSoundOff, _btnShadowOn, _btnShadowOff;
  Handle<ui::Button> _btnResetGame, _btnResetGameYes, _btnResetGameNo;
  Handle<Object> _objResetGameYesNo;

  Handle<Object> _togLeftHanded, _togRightHanded, _togTilt, _togExtra;
  std::vector<LanguageButton> languages;

  void Show();
  void ShowGeneralPane();
  void ShowControlls();
  void ShowLanguage();
  void ShowCredits();

  void MusicToggle();
  void SoundToggle();
  void OnGhostButtonClick();
  void OnResetYesBtnClick();
  void ChangeControls(int controlltipe);
  /// Marks the language, and with `need` changes to it.
  void Swap(std::string_view Code, bool need);
  void OnLanguageChanged(std::string_view language_code);

  /// The consent window.
  void ShowWindow();
  void OnTermsOfUseClick();
  void OnPrivacyPolicyClick();
  void ActivateCheatCounter();
  void OpenDebug();

private:
  void onEnable() override;
  void bindGeneralPane();
  void hidePanes();
  /// False when it is showing already.
  bool switchTo(Object& pane, Animator& tab);
  void showSwitches();
  void showControls();

  Handle<Object> cahs;
  int cheatCount = 0;
};

} // namespace rivet
