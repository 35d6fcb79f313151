/*
 * Holds the pieces that both settings screens share: option rows, control scheme cards, flag cards
 * and the credits. The functions add pictures and texts to an object passed in and leave the
 * controls and their actions to the caller.
 */
#include "rewards/layout/SettingsKit.h"

#include "engine/text/Translations.h"

namespace rivet {

using namespace ui;

Object& addOptionRow(Object& list, std::string name, const Words& title, std::string icon, float width) {
  Object& card = panel(list, std::move(name), sized({width, 88}), "ui_card");
  image(card, "icon", left({20, 2}, {58, 58}), std::move(icon));
  // The title starts at 94 and ends at width / 2 - 6, so the right half stays free for controls.
  // At a width of 528 it is 164 wide and ends at 258.
  label(card, "title", left({94, 2}, {width / 2 - 100, 64}), title, kHeading.left());
  return card;
}

void addSchemePicture(Object& card, options::Controls scheme) {
  struct Look {
    const char *sprite, *name, *hint;
  };
  // Indexed by the number of the scheme, so the order here must match options::Controls and each
  // value needs an entry. The index is not checked.
  constexpr Look kLooks[] = {
      {"scheme_left", "LEFT-HANDED", "SchemeLeftHint"},
      {"scheme_right", "RIGHT-HANDED", "SchemeRightHint"},
      {"scheme_tilt", "TILT", "SchemeTiltHint"},
      {"scheme_extra", "EXTRA", "SchemeExtraHint"},
  };
  const Look& look = kLooks[int(scheme)];
  label(card, "name", topBand(20, 44).inset(16, 0), look.name, kHeading.sized(27));
  image(card, "picture", top({0, 72}, {224, 131}), look.sprite);
  label(card, "hint", bottomBand(24, 94).inset(20, 0), look.hint, kNote.coloured(kWhite));
}

// Six flag cards of 170 with five gaps of 8 take 1060 of the pane's width.
Object& addFlagGrid(Object& pane) { return grid(pane, "flags", stretch(), 6, {8, 6}); }

Image& addFlagPicture(Object& card, const options::Flag& flag) {
  // The result is dereferenced at once, so the language of each flag must be one that findLanguage
  // knows.
  const std::string name(findLanguage(flag.language)->nativeName);
  label(card, "name", bottomBand(12, 28).inset(10, 0), verbatim(name), kBody.sized(21));
  return image(card, "flag", top({0, 14}, {90, 62}), flag.sprite);
}

Object& addCredits(Object& pane) {
  struct Entry {
    const char* role;
    const char* names;
    // Height of the names alone. The long list of libraries wraps and needs 56 instead of 30.
    float height;
  };
  constexpr Entry kEntries[] = {
      {"CreditsFonts", "Play by Jonas Hecksher, WenQuanYi Micro Hei", 30},
      {"CreditsSoundFont", "TimGM6mb by Tim Brechbill", 30},
      {"CreditsLibraries",
       "SDL2 with SDL2_image, SDL2_ttf and SDL2_mixer, Box2D, SQLite, pugixml, nlohmann-json, toml++, fmt, glm, "
       "libcurl, libmd, libpng, LZ4, Dear ImGui, CLI11",
       56},
      {"CreditsTools", "librsvg, cairo, stb, SoX, abcMIDI, FluidSynth", 30},
  };
  // Starts at 400 to clear the logo, which ends at 24 + 340 = 364.
  Object& list = column(pane, "entries", stretch(400, 12, 24, 12), 2);
  for (const Entry& entry : kEntries) {
    label(list, "role", topBand(0, 44), entry.role, kHeading.sized(22).coloured(kGold).left().bottom());
    label(list, "names", topBand(0, entry.height), verbatim(entry.names), kNote.coloured(kWhite).left().top());
  }
  image(pane, "logo", topLeft({24, 24}, {340, 124}), "title_logo");
  label(pane, "team", bottomLeft({24, 20}, {340, 70}), "CreditsTeam", kBody.sized(24));
  // Centred under the logo, since 124 + 70 and 24 + 170 are both 194. Returned so that a caller
  // can put a button on it.
  return image(pane, "emblem", left({124, -22}, {140, 140}), "splash_studio").object();
}

} // namespace rivet
