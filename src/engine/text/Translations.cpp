/*
 * Serves the texts by key from TOML files, one folder for each language. Lookups go through
 * table(), which merges the English files with those of the current language on first use and then
 * keeps the result by language code, so a file that changes later is not read again. Setting the
 * language only stores the code and raises the event; loading waits for the next lookup.
 */
#include "engine/text/Translations.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace rivet {
namespace {

constexpr Language kLanguages[] = {
    {"pt-BR", "Portuguese (Brazil)", "Português"},
    {"pl-PL", "Polish (Poland)", "Polski"},
    {"ko", "Korean", "한국어"},
    {"ja-JP", "Japanese (Japan)", "日本語"},
    {"it-IT", "Italian (Italy)", "Italiano"},
    {"id-ID", "Indonesian (Indonesia)", "Bahasa Indonesia"},
    {"de-DE", "German (Germany)", "Deutsch"},
    {"fr-FR", "French (France)", "Français"},
    {"en-US", "English (United States)", "English (US)"},
    {"en-GB", "English (United Kingdom)", "English (UK)"},
    {"nl-NL", "Dutch (Netherlands)", "Nederlands"},
    {"zh-TW", "Chinese (Traditional)", "繁體中文"},
    {"zh-CN", "Chinese (Simplified)", "简体中文"},
    {"ru-RU", "Russian (Russia)", "Русский"},
    {"es", "Spanish", "Español"},
    {"sv-SE", "Swedish (Sweden)", "Svenska"},
    {"tr-TR", "Turkish (Turkey)", "Türkçe"},
    {"uk", "Ukrainian", "Українська"},
};

// Entries overwrite those already in the table, so the order of the calls decides which text wins.
// Of two files in a folder that share a key, the one listed later wins.
void layOver(TextTable& table, std::string_view root, std::string_view code) {
  const std::string folder = fmt::format("{}/{}", root, code);
  for (const std::string& name : listContent(folder, ".toml")) {
    const DataNode file = DataNode::load(fmt::format("{}/{}.toml", folder, name));
    for (const DataNode& entry : file.items())
      table[entry.key()] = entry.as<std::string>();
  }
}

} // namespace

std::span<const Language> supportedLanguages() { return kLanguages; }

const Language* findLanguage(std::string_view code) {
  const Language* found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

void Translations::setLanguage(std::string_view code) {
  const std::string chosen(findLanguage(code) ? code : kDefaultLanguage);
  // The member already holds the new code when the event is raised, so a listener that looks up a
  // text gets the new language. Choosing the current language again raises nothing.
  if (std::exchange(language_, chosen) != chosen)
    changed();
}

const TextTable& Translations::table() {
  if (const auto known = tables_.find(language_); known != tables_.end())
    return known->second;
  TextTable merged;
  layOver(merged, folder_, kDefaultLanguage);
  // English goes in first, so a key that "de-DE" lacks keeps its English text.
  if (language_ != kDefaultLanguage)
    layOver(merged, folder_, language_);
  // A std::map never moves its elements, so references given out for other languages survive this
  // insertion.
  return tables_[language_] = std::move(merged);
}

const std::string* Translations::find(std::string_view key) {
  const TextTable& texts = table();
  if (const auto found = texts.find(key); found != texts.end())
    return &found->second;
  reportMissing(key);
  return nullptr;
}

void Translations::reportMissing(std::string_view key) {
  logInfo("Localization data base isn't contains key \"{}\"", key);
  missingKeys_.emplace(key);
}

Translations& translations() { return service<Translations>(); }

// Looks into the table itself instead of calling find(), so a bad key in a content file throws and
// is not added to the missing keys.
std::string readTextKey(const DataNode& node) {
  std::string key = node.as<std::string>();
  if (!translations().table().contains(key))
    node.failHere(fmt::format("no text '{}'", key));
  return key;
}

std::string translate(std::string_view key) {
  const std::string* text = translations().find(key);
  return text ? *text : std::string(key);
}

} // namespace rivet
