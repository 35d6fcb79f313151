#pragma once

#include "engine/core/Component.h"
#include "engine/text/Translations.h"

namespace rivet {

/// Chooses the language. It belongs to its scene, and a new one applies the stored or detected choice again.
class LocalizationManagerQRX final : public Component {
public:
  static constexpr std::string_view keyForSaving = "currentlyLanguageCode";

  static LocalizationManagerQRX& instance();

  /// The stored code, else the device's culture, else the last supported culture of its language, else English.
  std::string LoadLanguageCode() const;
  void SaveLanguageCode(std::string_view languageCode);
  /// Stores and loads a supported code, and ignores any other.
  void SaveNextAvailableLanguage(std::string_view language);
  void SaveNextAvailableLanguage(const char* language) { SaveNextAvailableLanguage(std::string_view(language)); }
  /// Stores the language that follows the loaded one in the list.
  void SaveNextAvailableLanguage(bool apply);

  const std::string& currentlyLanguageCode() const { return translations().language(); }
  const TextTable& currentlyLanguageDatabase() const { return translations().table(); }

private:
  void onCreate() override;
};

namespace StringExtensions {
inline std::string Localize(std::string_view key) { return translate(key); }
} // namespace StringExtensions

} // namespace rivet
