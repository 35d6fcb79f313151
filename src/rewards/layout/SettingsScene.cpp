/*
 * Builds the Settings scene: a side screen with one button that opens a settings view over it. The
 * inspector sits on the screen's root, and the view in a child box, so hiding the view leaves the
 * inspector in place. addView creates four panels in one shared area and a caption for each, and
 * stores them all on the inspector, whose handlers are bound to the buttons. The view is switched
 * off once it is built and waits for ShowSettingsView.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Rays.h"
#include "rewards/layout/RewardKit.h"
#include "rewards/layout/SettingsKit.h"
#include "rewards/settings/SettingsInspector.h"

namespace rivet {
namespace {

using namespace ui;
using Inspector = SettingsInspector;

// Two rows and the grid's gap of 8 make 2 * 528 + 8 = 1064.
constexpr float kRowWidth = 528;
// The common place of a row's button. It begins 244 from the right edge, at 284 on a row of 528,
// clear of the title that ends at 258.
const Place kControl = right({14, 1}, {230, 68});

// Ties a tap to a method of the screen and returns the control, so that calls can be chained. The
// action keeps a reference to the screen, which must live as long as the control.
Button& bind(Button& control, Inspector& screen, void (Inspector::*handler)()) {
  control.action = [&screen, handler] { (screen.*handler)(); };
  return control;
}

Toggle& addMuteSwitch(Object& card, std::string name) {
  // Centred on the same line as the buttons of other rows: 77 + 52 and 14 + 115 both give 129 from
  // the right edge.
  Object& object = box(card, std::move(name), right({77, 2}, {104, 52}));
  // The toggle stands for the mute, not for the sound. That is why the "off" sprite comes first
  // and the face starts on the "on" sprite.
  Toggle& mute = object.add<Toggle>("ui_toggle_off", "ui_toggle_on");
  mute.face = object.add<Image>("ui_toggle_on");
  return mute;
}

/// A second caption for the button, to be shown in place of its own.
Object& addOtherCaption(Button& control, std::string name, const Words& words) {
  // Takes the style of the button's own label, so the button must have one. Both captions cover
  // the same area, and nothing here hides either.
  return label(control.object(), std::move(name), stretch(14, 6, 14, 14), words, control.label->style).object();
}

// Hands the inspector the three states of one row: the button that asks, its two answers and a
// caption for afterwards. The answers are laid over the row, and showing one set or the other is
// left to the inspector.
void addResetButtons(Object& card, Inspector& screen) {
  Button& reset =
      bind(button(card, "ResetBtn", kControl, Tone::Red, "RESET"), screen, &Inspector::ShowConfirmResetBtns);
  screen.ResetBtn = reset.object();
  screen.ResetBtnText = reset.label->object();
  screen.ClearedBtnText = addOtherCaption(reset, "ClearedBtnText", "CLEARED");

  const auto addAnswer = [&](std::string name, Place place, Tone tone, const Words& words,
                             void (Inspector::*handler)()) {
    // The button's object is what gets stored, so the inspector can switch the whole answer on and
    // off. The clip grows it from 0.3 to full size in a quarter of a second.
    Object& answer = bind(button(card, std::move(name), place, tone, words), screen, handler).object();
    answer.add<ClipPlayer>().addClip("pop", Clip().scale(answer, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}));
    return &answer;
  };
  // "No" takes the place of the button that asked, so that a double tap cannot wipe the game.
  screen.ResetYesBtn =
      addAnswer("ResetYesBtn", left({14, 1}, {260, 68}), Tone::Red, "ERASE ALL", &Inspector::OnResetYesBtnClick);
  screen.ResetNoBtn = addAnswer("ResetNoBtn", kControl, Tone::Green, "NO", &Inspector::ShowResetBtn);
}

Object& addMainPanel(Object& panes, Inspector& screen) {
  // The order of the addRow calls sets the place of each card. Eight cards in two columns make
  // four lines, 4 * 88 + 3 * 4 = 364 high.
  Object& rows = grid(panes, "SettingsPanel", stretch(), 2, {8, 4});
  const auto addRow = [&rows](const char* title, std::string icon) -> Object& {
    return addOptionRow(rows, title, title, std::move(icon), kRowWidth);
  };
  screen.musicToggleUI = addMuteSwitch(addRow("MUSIC", "icon_music"), "musicToggleUI");
  // The handle must be set by the line before. A toggle can be bound in the same way as a button.
  bind(*screen.musicToggleUI, screen, &Inspector::MusicToggle);
  bind(button(addRow("CONTROLS", "icon_controls"), "btnControls", kControl, Tone::Blue, "CHANGE"), screen,
       &Inspector::ShowControlsSettings);

  screen.soundToggleUI = addMuteSwitch(addRow("SOUND", "icon_sound"), "soundToggleUI");
  bind(*screen.soundToggleUI, screen, &Inspector::SoundToggle);
  Button& language =
      button(addRow("LANGUAGE", "icon_language"), "btnLanguage", kControl, Tone::Blue, "CHANGE", "flag_us");
  // Keeps the button's icon, so the flag can follow the chosen language. The flag given above is
  // only the first picture.
  screen.languageFlag = bind(language, screen, &Inspector::OnLanguageButton).icon;

  Button& ghost = button(addRow("GHOST", "icon_ghost"), "btnGhost", kControl, Tone::Steel, "ON");
  // The button's own label serves as "ON" and the extra caption as "OFF", so the inspector can
  // show one and hide the other. The login button below works the same way.
  screen.GhostOnText = bind(ghost, screen, &Inspector::OnGhostButtonClick).label->object();
  screen.GhostOffText = addOtherCaption(ghost, "GhostOffText", "OFF");
  Button& login = button(addRow("FRIENDS", "icon_player"), "btnSocial", kControl, Tone::Blue, "LOG IN");
  screen.fbTextLogin = bind(login, screen, &Inspector::FacebookLogInLogOut).label->object();
  screen.fbTextLogout = addOtherCaption(login, "fbTextLogout", "LOG OUT");

  addResetButtons(addRow("GAME PROGRESS", "icon_restart"), screen);
  bind(button(addRow("CREDITS", "icon_info"), "btnCredits", kControl, Tone::Blue, "SHOW"), screen,
       &Inspector::ShowCredits);
  return rows;
}

Object& addControlsPanel(Object& panes, Inspector& screen) {
  Object& cards = row(panes, "ControlsPanel", stretch(), 12);
  // The group sits on the parent of the four toggles, so that they can act as one choice.
  cards.add<ToggleGroup>();
  const auto add = [&](std::string name, options::Controls scheme) -> Toggle& {
    Object& card = box(cards, std::move(name), sized(kSchemeCard));
    Toggle& choice = card.add<Toggle>("ui_card_selected", "ui_card");
    choice.face = card.add<Image>("ui_card");
    // The scheme is copied into the action, because it is a parameter of this lambda and gone by
    // the time of a tap.
    choice.action = [&screen, scheme] { screen.ChangeControls(int(scheme)); };
    // Added after the face, so the picture and texts lie over the card and stay visible when its
    // sprite changes.
    addSchemePicture(card, scheme);
    return choice;
  };
  screen.LeftControlls = add("LeftControlls", options::Controls::LeftHanded);
  screen.RightControlls = add("RightControlls", options::Controls::RightHanded);
  screen.TiltControlls = add("TiltControlls", options::Controls::Tilt);
  screen.ExtraControlls = add("ExtraControlls", options::Controls::Extra);
  return cards;
}

Object& addLanguagePanel(Object& panes) {
  Object& pane = box(panes, "LanguagePanel");
  Object& cards = addFlagGrid(pane);
  for (const options::Flag& flag : options::flags()) {
    Object& card = imageButton(cards, std::string(flag.language), sized(kFlagCard), "ui_card").object();
    // No action is bound here; the component is left to deal with the tap. Apart from the picture,
    // the object's name is what ties the card to its language.
    card.add<SetLanguageButton>().im = addFlagPicture(card, flag);
  }
  return pane;
}

Object& addCreditsPanel(Object& panes, Inspector& screen) {
  Object& pane = box(panes, "CreditsPanel");
  // A button without a sprite of its own is stretched over the emblem that addCredits returns, so
  // a tap on the emblem calls ActivateCheatCounter.
  bind(imageButton(addCredits(pane), "btnEmblem", stretch()), screen, &Inspector::ActivateCheatCounter);
  return pane;
}

void addView(Object& root, Inspector& screen) {
  const Window frame = window(root, {1164, 568});
  frame.animator.setFlag(kOnFlag, true);
  const auto addCaption = [&frame](const std::string& name, const Words& words) {
    // Keeps the parent of the object that header returns, so that hiding a caption takes the whole
    // header with it. All four share one place, and one is meant to show at a time.
    return header(frame.panel, name, at({0.5f, 1}, {0, -6}, {620, 78}), words).object().parent();
  };
  screen.settingsCaption = addCaption("settingsCaption", "SETTINGS");
  screen.controlsCaption = addCaption("controlsCaption", "CONTROLS");
  screen.languageCaption = addCaption("languageCaption", "LANGUAGE");
  screen.creditsCaption = addCaption("creditsCaption", "CREDITS");
  Button& back = iconButton(frame.panel, "btnBack", at({0, 1}, {26, -18}, {92, 76}), Tone::Red, "icon_back");
  // The exit button of the side screen answers to Escape as well.
  bind(back, screen, &Inspector::OnBackBtnClick).key = Key::Escape;

  // Leaves 74 at the bottom: 62 for the links and 12 of space.
  Object& panes = panel(frame.body, "panes", stretch(0, 28, 0, 74), "ui_panel_inset");
  screen.SettingsPanel = addMainPanel(panes, screen);
  screen.ControlsPanel = addControlsPanel(panes, screen);
  screen.LanguagePanel = addLanguagePanel(panes);
  screen.CreditsPanel = addCreditsPanel(panes, screen);

  Object& links = row(frame.body, "links", bottomBand(0, 62), 12);
  const Place link = sized({320, 62});
  bind(button(links, "btnTerms", link, Tone::Steel, "TERMS OF USE", "icon_document"), screen,
       &Inspector::OnTermsOfUseClick);
  bind(button(links, "btnPrivacy", link, Tone::Steel, "PRIVACY POLICY", "icon_document"), screen,
       &Inspector::OnPrivacyPolicyClick);
  // Gets no action here, unlike the two links before it; the inspector receives its handle.
  screen.btnGDPR = button(links, "btnGDPR", link, Tone::Steel, "AD CONSENT", "icon_shield");
  screen.SettingsView = root;
  // Comes last, when every handle is stored. The button in buildSettingsScene leads back to the
  // view.
  root.setActive(false);
}

void buildSettingsScene(Object& scene) {
  const SideScreen side = addSideScreen(scene, "settingsScreen", "SETTINGS");
  auto& screen = side.root.add<Inspector>();
  addRays(side.body, centre({0, 80}, {700, 700}), kAmber.withAlpha(0.35f));
  image(side.body, "logo", centre({0, 90}, {720, 262}), "title_logo");
  Button& open =
      button(side.body, "btnSettings", centre({0, -150}, {400, 96}), Tone::Green, "SETTINGS", "icon_settings");
  bind(open, screen, &Inspector::ShowSettingsView);
  // Built after the rest of the screen, so the view lies over the logo, the open button and the
  // bar.
  addView(box(side.root, "SettingsView"), screen);
}

const Registration registration([] { registerScene("Settings", buildSettingsScene); });

} // namespace
} // namespace rivet
