#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

// A developers' page that shows every part of the interface kit. Its texts are samples, and are not translated.

namespace rivet {
namespace {

using namespace ui;

void addTopBar(Object& page) {
  Object& bar = panel(page, "bar", topBand(0, 84), "ui_topbar");
  iconButton(bar, "back", left({14, 6}, {76, 64}), Tone::Red, "icon_back");
  label(bar, "caption", left({110, 7}, {500, 56}), verbatim("Interface kit"), kTitle.left());
  counter(bar, "coins", right({24, 7}, {210, 48}), "icon_coin").setNumber(128450);
  counter(bar, "fuel", right({264, 7}, {150, 48}), "icon_fuel").setText("∞");
}

void addControls(Object& parent, Animator& dialog) {
  Object& frame = panel(parent, "controls", sized({610, 400}));
  Object& buttons = grid(frame, "buttons", topBand(40, 160), 3, {8, 8});
  const Place cell = sized({172, 76});
  Button& opener = button(buttons, "open", cell, Tone::Green, verbatim("Race"), "icon_play");
  opener.action = [&dialog] { dialog.setFlag(kOnFlag, true); };
  priceButton(buttons, "price", cell).label->setNumber(2500);
  button(buttons, "leave", cell, Tone::Red, verbatim("Выход"));
  badge(button(buttons, "shop", cell, Tone::Blue, verbatim("商店"), "icon_shop").object(), "news", verbatim("3"));
  button(buttons, "settings", cell, Tone::Steel, verbatim("Zurück"));
  button(buttons, "locked", cell, Tone::Green, verbatim("잠김"), "icon_lock").setInteractable(false);

  Object& switches = row(frame, "switches", bottomBand(126, 56), 22);
  toggle(switches, "music", sized({104, 52})).setOn(true);
  checkbox(switches, "ghost", sized({160, 52}), verbatim("Ghost")).setOn(true);
  slider(switches, "volume", sized({190, 52})).setValue(0.6f);

  Object& meters = row(frame, "meters", bottomBand(48, 68), 20);
  pips(meters, "steps", sized({170, 30}), 6).setCount(4);
  progressBar(meters, "progress", sized({200, 30})).fillAmount = 0.7f;
  Image& ring = image(meters, "ring", sized({68, 68}), "hud_ring", kAmber);
  ring.fill = Image::Fill::Clockwise;
  ring.fillAmount = 0.7f;
  image(ring.object(), "icon", stretch(14), "icon_rocket");
}

void addScripts(Object& parent) {
  Object& frame = panel(parent, "scripts", sized({610, 400}));
  Object& tabs = row(frame, "tabs", topBand(36, 56), 6);
  tab(tabs, "texts", sized({230, 56}), verbatim("Languages"), "icon_language")
      .object()
      .get<Animator>()
      ->setFlag(kOnFlag, true);
  tab(tabs, "other", sized({230, 56}), verbatim("Управление"));
  Object& well = panel(frame, "well", stretch(36, 90, 36, 44), "ui_panel_inset");
  Object& lines = *scrollList(well, "lines", stretch(6), Axis::Vertical, 2).content;
  constexpr std::pair<const char*, const char*> kSamples[] = {{"flag_fr", "Écrasez-les tous, ça paie déjà !"},
                                                              {"flag_ua", "Їдь швидше й виграй перегони!"},
                                                              {"flag_cn", "赢得比赛，升级你的卡车！"},
                                                              {"flag_jp", "レースに勝ってコインを集めよう。"},
                                                              {"flag_ko", "경주에서 우승하세요!"},
                                                              {"flag_tr", "Yarışı kazan, ödülü İste!"},
                                                              {"flag_pl", "Zdobądź złoto i jedź dalej"}};
  for (const auto& [flag, text] : kSamples) {
    Object& line = box(lines, flag, topBand(0, 44));
    image(line, "flag", left({12, 0}, {54, 38}), flag);
    label(line, "text", stretch(78, 0, 8, 0), verbatim(text), kBody.left());
  }
}

void addCards(Object& page) {
  Object& cards = *scrollList(page, "cards", topBand(0, 200), Axis::Horizontal, 12).content;
  constexpr const char* kFaces[] = {"ui_card", "ui_card_selected", "ui_card_done", "ui_card_special"};
  for (int i = 0; i < 12; ++i) {
    Object& card = imageButton(cards, "card" + std::to_string(i), sized({180, 186}), kFaces[i % 4]).object();
    image(card, "picture", top({0, 12}, {140, 112}), "shop_coins_" + std::to_string(i % 4 + 1));
    amount(card, "count", bottom({0, 22}, {150, 40}), "icon_coin", kNumber.sized(28)).setNumber(500 << i);
  }
}

Animator& addDialog(Object& root) {
  const Window frame = window(root, {720, 460}, verbatim("Out of fuel"));
  Button& close = closeButton(frame.panel, "close");
  close.action = [&animator = frame.animator] { animator.setFlag(kOnFlag, false); };
  close.key = Key::Escape;

  Object& card = panel(frame.body, "card", topBand(0, 250), "ui_panel_inset");
  image(card, "picture", left({20, 0}, {200, 170}), "shop_fuel_2");
  label(card, "message", stretch(240, 20, 24, 110), verbatim("The tank is dry. Fill it up and get back on the track!"),
        kBody.left());
  label(card, "note", bottomRight({24, 72}, {384, 30}), verbatim("Next can in 04:35"), kNote.left());
  progressBar(card, "gauge", bottomRight({24, 36}, {384, 30}), kAmber).fillAmount = 0.3f;

  Object& buttons = row(frame.body, "buttons", bottomBand(6, 92), 24);
  priceButton(buttons, "buy", sized({240, 88})).label->setNumber(750);
  button(buttons, "video", sized({300, 88}), Tone::Green, verbatim("Free"), "icon_video");
  return frame.animator;
}

void buildKitScene(Object& scene) {
  Object& page = canvas(scene, "page");
  Animator& dialog = addDialog(canvas(scene, "dialog", 1));
  backdrop(page);
  addTopBar(page);
  Object& rows = column(page, "rows", stretch(0, 84, 0, 0), 10);
  Object& panels = row(rows, "panels", topBand(0, 400), 20);
  addControls(panels, dialog);
  addScripts(panels);
  addCards(rows);
}

const Registration registration([] { registerScene("InterfaceKit", buildKitScene); });

} // namespace
} // namespace rivet
