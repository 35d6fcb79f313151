#include "engine/text/Translations.h"

#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace rivet {
namespace {

constexpr Language kLanguages[] = {
    {"pt-BR", "Portuguese (Brazil)", "Português"},
    {"pl-PL", "Polish (Poland)", "Polski"},
    {"ko", "Korean", "한국어"},
    {"ja-JP", "Japanese (Japan)", "日本語"},
    {"it-IT", "Italian (Italy)", "Italiano"},
    {"id-ID", "Indonesian (Indonesia)", "Indonesia"},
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

std::vector<DataNode> readFiles(std::string_view root, std::string_view code) {
  const std::string folder = fmt::format("{}/{}", root, code);
  std::vector<DataNode> files;
  for (const std::string& name : listContent(folder, ".toml"))
    files.push_back(DataNode::load(fmt::format("{}/{}.toml", folder, name)));
  return files;
}

void layOver(TextTable& table, std::string_view root, std::string_view code) {
  for (const DataNode& file : readFiles(root, code))
    for (const DataNode& entry : file.items())
      table[entry.key()] = entry.as<std::string>();
}

void checkLanguage(std::string_view code, const TextTable& english) {
  TextTable seen;
  for (const DataNode& file : readFiles("text", code))
    for (const DataNode& entry : file.items()) {
      const std::string text = entry.as<std::string>();
      if (!english.contains(entry.key()))
        logError("text/{}: \"{}\" is not an English key", code, entry.key());
      if (seen.emplace(entry.key(), text).first->second != text)
        logError("text/{}: \"{}\" has two different texts", code, entry.key());
      for (const char32_t character : decodeUtf8(text))
        if (character != '\n' && !service<Font>().has(character))
          logError("text/{}: no font has U+{:04X} of \"{}\"", code, std::uint32_t(character), entry.key());
    }
}

const Registration registration([] {
  registerContentCheck("texts", [] {
    const TextTable english = Translations().table();
    for (const Language& language : kLanguages)
      checkLanguage(language.code, english);
  });
});

} // namespace

std::span<const Language> supportedLanguages() { return kLanguages; }

const Language* findLanguage(std::string_view code) {
  const Language* found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

void Translations::setLanguage(std::string_view code) {
  const std::string chosen(findLanguage(code) ? code : kDefaultLanguage);
  if (std::exchange(language_, chosen) != chosen)
    changed();
}

const TextTable& Translations::table() {
  if (const auto known = tables_.find(language_); known != tables_.end())
    return known->second;
  TextTable merged;
  layOver(merged, folder_, kDefaultLanguage);
  if (language_ != kDefaultLanguage)
    layOver(merged, folder_, language_);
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

std::string translate(std::string_view key) {
  const std::string* text = translations().find(key);
  return text ? *text : std::string(key);
}

} // namespace rivet
