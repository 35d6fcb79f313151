#pragma once

#include "engine/core/Event.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace rivet {

struct Language {
  std::string_view code;
  std::string_view englishName;
  /// As its own speakers write it.
  std::string_view nativeName;
};

inline constexpr std::string_view kDefaultLanguage = "en-US";

std::span<const Language> supportedLanguages();
/// By its exact code; null when it is not supported.
const Language* findLanguage(std::string_view code);

using TextTable = std::map<std::string, std::string, std::less<>>;

/// The game's texts by key. A language is the files of "text/<code>/" laid over the English ones.
class Translations {
public:
  /// The folder is a baked one, unless its path is absolute.
  explicit Translations(std::string folder = "text") : folder_(std::move(folder)) {}

  /// Raised after the language has become another.
  Event<> changed;

  const std::string& language() const { return language_; }
  /// An unsupported code gives English.
  void setLanguage(std::string_view code);

  /// Of the current language. It stays valid, and in that language, for the whole run.
  const TextTable& table();

  /// Null for an unknown key, which is logged.
  const std::string* find(std::string_view key);
  /// Logs a key as `find` does, for callers that look into a table themselves.
  void reportMissing(std::string_view key);
  /// Every unknown key that was asked for in this run.
  const std::set<std::string>& missingKeys() const { return missingKeys_; }

private:
  std::string folder_;
  std::string language_{kDefaultLanguage};
  std::map<std::string, TextTable> tables_;
  std::set<std::string> missingKeys_;
};

Translations& translations();

class DataNode;
/// The text key that a content file names there; one without a text throws with its file and line.
std::string readTextKey(const DataNode& node);

/// The text of `key` in the current language, or the key itself when it is unknown.
std::string translate(std::string_view key);

} // namespace rivet
