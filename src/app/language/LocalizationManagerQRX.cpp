#include "app/language/LocalizationManagerQRX.h"

#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace rivet {
namespace {

/// "de" of "de-AT".
std::string_view withoutRegion(std::string_view code) { return code.substr(0, code.find('-')); }

} // namespace

LocalizationManagerQRX& LocalizationManagerQRX::instance() {
  return sceneInstance<LocalizationManagerQRX>("_localizationManager");
}

void LocalizationManagerQRX::onCreate() { translations().setLanguage(LoadLanguageCode()); }

std::string LocalizationManagerQRX::LoadLanguageCode() const {
  if (preferences().has(keyForSaving))
    return preferences().text(keyForSaving);
  const std::string& device = world().options.systemLanguage;
  if (findLanguage(device))
    return device;
  std::string_view choice = kDefaultLanguage;
  for (const Language& language : supportedLanguages())
    if (withoutRegion(language.code) == withoutRegion(device))
      choice = language.code;
  return std::string(choice);
}

void LocalizationManagerQRX::SaveLanguageCode(std::string_view languageCode) {
  logInfo("save language: {}", languageCode);
  preferences().setText(keyForSaving, languageCode);
}

void LocalizationManagerQRX::SaveNextAvailableLanguage(std::string_view language) {
  if (!findLanguage(language))
    return;
  SaveLanguageCode(language);
  translations().setLanguage(language);
}

void LocalizationManagerQRX::SaveNextAvailableLanguage(bool apply) {
  const std::span<const Language> languages = supportedLanguages();
  const auto loaded = std::ranges::find(languages, currentlyLanguageCode(), &Language::code);
  const std::string_view next = languages.end() - loaded > 1 ? loaded[1].code : languages.front().code;
  SaveLanguageCode(next);
  if (apply)
    translations().setLanguage(next);
}

} // namespace rivet
