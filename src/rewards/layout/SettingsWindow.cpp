/*
 * Builds the settings pane of the map: four tabs, four panes in one shared area and a line of
 * links. Most controls get no action here; their handles go to NewSettingController, which has to
 * wire them. A choice is drawn as two versions in one place, a plain one to tap and a marker for
 * the current state, and the controller picks what is shown. All panes are created at once, and
 * nothing here hides any of them.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "map/MapPanel.h"
#include "map/layout/MapKit.h"
#include "rewards/NewSettingController.h"
#include "rewards/layout/SettingsKit.h"

namespace rivet {
namespace {

using namespace ui;

constexpr float kRowWidth = 1060;
// Size of one half of an ON/OFF switch, and of the YES and NO buttons.
constexpr Vec2 kHalf{190, 68};

// Makes both looks of one half at the same place: a lit button for the current state and a grey
// one that can be chosen. For "MusicOn" they are named _objInactiveMusicOn and _btnMusicOn.
void addHalf(Object& card, const std::string& name, Place place, Tone lit, const Words& words, Handle<Object>& marker,
             Handle<Button>& choose) {
  Button& chosen = button(card, "_objInactive" + name, place, lit, words);
  // The lit button only marks the state, so it must not react to taps.
  chosen.setEnabled(false);
  marker = chosen.object();
  choose = button(card, "_btn" + name, place, Tone::Steel, words);
  choose->face->color = Color::hex(0x8d94a6);
  choose->label->setColor(kPale);
}

void addSwitch(Object& list, const std::string& name, const Words& title, std::string icon, Handle<Object>& onMarker,
               Handle<Button>& switchOn, Handle<Object>& offMarker, Handle<Button>& switchOff) {
  Object& card = addOptionRow(list, name, title, std::move(icon), kRowWidth);
  // OFF reaches from 16 to 206 from the right edge, and ON starts at 24 + 190 = 214, which leaves
  // a gap of 8.
  addHalf(card, name + "On", right({24 + kHalf.x, 1}, kHalf), Tone::Green, "ON", onMarker, switchOn);
  addHalf(card, name + "Off", right({16, 1}, kHalf), Tone::Red, "OFF", offMarker, switchOff);
}

void addResetRow(Object& list, NewSettingController& window) {
  Object& card = addOptionRow(list, "Reset", "GAME PROGRESS", "icon_restart", kRowWidth);
  // As wide as a whole switch, 2 * 190 + 8 = 388, so its edges line up with the halves in the rows
  // above.
  window._btnResetGame = button(card, "_btnResetGame", right({16, 1}, {2 * kHalf.x + 8, kHalf.y}), Tone::Red, "RESET");
  // "Yes" lies away from the button that asked, so that a double tap cannot wipe the game.
  Object& question = panel(card, "_objResetGameYesNo", stretch(), "ui_card_selected");
  window._objResetGameYesNo = question;
  window._btnResetGameYes = button(question, "_btnResetGameYes", left({16, 1}, kHalf), Tone::Red, "YES");
  // Keeps 190 + 32 = 222 free on both sides, which clears the answers that end at 206.
  label(question, "question", stretch(kHalf.x + 32, 10, kHalf.x + 32, 14), "ResetQuestion");
  window._btnResetGameNo = button(question, "_btnResetGameNo", right({16, 1}, kHalf), Tone::Green, "NO");
}

// Three switches and the reset row, 4 * 88 + 3 * 4 = 364 high. The ghost row goes by the name
// "Shadow" in its objects and handles.
Object& addGeneralPane(Object& panes, NewSettingController& w) {
  Object& list = column(panes, "_objPaneGeneral", stretch(), 4);
  addSwitch(list, "Music", "MUSIC", "icon_music", w._objInactiveMusicOn, w._btnMusicOn, w._objInactiveMusicOff,
            w._btnMusicOff);
  addSwitch(list, "Sound", "SOUND", "icon_sound", w._objInactiveSoundOn, w._btnSoundOn, w._objInactiveSoundOff,
            w._btnSoundOff);
  addSwitch(list, "Shadow", "GHOST", "icon_ghost", w._objInactiveShadowOn, w._btnShadowOn, w._objInactiveShadowOff,
            w._btnShadowOff);
  addResetRow(list, w);
  return list;
}

Object& addControlsPane(Object& panes, NewSettingController& window) {
  Object& cards = row(panes, "_objPaneControlls", stretch(), 12);
  const auto add = [&](const std::string& name, options::Controls scheme) -> Object& {
    Button& card = imageButton(cards, "_btn" + name, sized(kSchemeCard), "ui_card");
    // Unlike the other controls of this window, the scheme cards are wired here. The scheme is
    // copied, since the action runs long after this lambda has returned.
    card.action = [&window, scheme] { window.ChangeControls(int(scheme)); };
    Object& marker = image(card.object(), "_tog" + name, stretch(), "ui_card_selected").object();
    // A child of the marker, so switching the marker shows or hides the tick with it.
    image(marker, "check", at({0.5f, 0}, {0, 6}, {56, 56}), "db_checkpoint_green");
    // Added after the marker, which covers the whole card and would otherwise hide the picture and
    // the texts.
    addSchemePicture(card.object(), scheme);
    return marker;
  };
  window._togLeftHanded = add("LeftHanded", options::Controls::LeftHanded);
  window._togRightHanded = add("RightHanded", options::Controls::RightHanded);
  window._togTilt = add("Tilt", options::Controls::Tilt);
  window._togExtra = add("Extra", options::Controls::Extra);
  return cards;
}

Object& addLanguagePane(Object& panes, NewSettingController& window) {
  Object& pane = box(panes, "_objPaneLanguage");
  Object& cards = addFlagGrid(pane);
  for (const options::Flag& flag : options::flags()) {
    // The object names come from the flag table, so a new entry there yields a card without a
    // change here.
    Button& card = imageButton(cards, flag.button, sized(kFlagCard), "ui_card");
    Object& marker = image(card.object(), flag.marker, stretch(), "ui_card_selected").object();
    image(marker, "check", topRight({2, 2}, {38, 38}), "db_checkpoint_green");
    addFlagPicture(card.object(), flag);
    // Keeps the language, its card and its marker together, in the order of the flag table.
    window.languages.push_back({flag.language, card, marker});
  }
  return pane;
}

void addTabs(Object& body, NewSettingController& window) {
  Object& tabs = row(body, "tabs", topBand(0, 72), 6);
  const auto add = [&tabs](std::string name, const Words& words, std::string icon, Handle<Animator>& light) -> Button& {
    Button& control = tab(tabs, std::move(name), sized({262, 72}), words, std::move(icon));
    // The tab already has an animator, which is fetched here and not added. It goes out through
    // the reference, while the button is the return value.
    light = control.object().get<Animator>();
    return control;
  };
  window._btnGeneral = add("_btnGeneral", "GENERAL", "icon_settings", window._animGeneral);
  window._btnControlls = add("_btnControlls", "CONTROLS", "icon_controls", window._animControlls);
  window._btnLanguages = add("_btnLanguages", "LANGUAGE", "icon_language", window._animLanguages);
  window._btnCredits = add("_btnCredits", "CREDITS", "icon_info", window._animCredits);
}

void addLinks(Object& body, NewSettingController& window) {
  Object& links = row(body, "links", bottomBand(0, 62), 12);
  // Packs the links to the left, to leave the right end for the version. They take 3 * 306 + 2 *
  // 12 = 942, and the version needs 130 + 8.
  links.get<Layout>()->gravity = {0, 0.5f};
  const Place link = sized({306, 62});
  window._btnLicence = button(links, "_btnLicence", link, Tone::Steel, "TERMS OF USE", "icon_document");
  window._btnPrivacyPolicy = button(links, "_btnPrivacyPolicy", link, Tone::Steel, "PRIVACY POLICY", "icon_document");
  window._btnShowConcentForm = button(links, "_btnShowConcentForm", link, Tone::Steel, "AD CONSENT", "icon_shield");
  window._txtVersion = label(body, "_txtVersion", bottomRight({8, 14}, {130, 36}), verbatim(""), kNote.right());
}

void buildSettingsWindow(Object& root) {
  const Window frame = mapWindow(root, {1164, 608});
  auto& window = root.add<NewSettingController>();
  window.panel = root.get<MapPanel>();
  addTabs(frame.body, window);
  // Starts 2 higher than the tabs end, 70 against 72, so that the two touch without a seam.
  Object& panes = panel(frame.body, "panes", stretch(0, 70, 0, 72), "ui_panel_inset");
  window._objPaneGeneral = addGeneralPane(panes, window);
  window._objPaneControlls = addControlsPane(panes, window);
  window._objPaneLanguage = addLanguagePane(panes, window);
  // The pane gets a box of its own because addCredits returns the emblem, and the controller needs
  // the object that holds all of the credits.
  window._objPaneCredits = box(panes, "_objPaneCredits");
  addCredits(*window._objPaneCredits);
  addLinks(frame.body, window);
}

const Registration registration([] { registerTemplate("pane_settings", buildSettingsWindow); });

} // namespace
} // namespace rivet
