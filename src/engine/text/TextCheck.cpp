/*
 * Compares a language's text files with the English table and returns one line for each problem.
 * `textProblems` reads all of the language's files, notes which keys it has met and sends each
 * known text through `problemOf`, which stops at the first fault. Afterwards it reports the keys
 * that were not met. The check registered as "texts" does this for each supported language and
 * logs the results.
 */
#include "engine/text/TextCheck.h"

#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/NearestName.h"
#include "engine/core/World.h"
#include "engine/text/CountedText.h"
#include "engine/text/Font.h"
#include "engine/text/Translations.h"
#include "engine/text/Unicode.h"

#include <set>

namespace rivet {
namespace {

/// The length of each run of stars, in ascending order, since a translation may reorder them.
std::vector<std::size_t> placeholders(std::string_view text) {
  std::vector<std::size_t> lengths;
  // A run that reaches the end of the text has no other character after it, hence the `min`. The
  // text "*** of *" gives 3 and 1, which are then sorted to 1 and 3.
  for (auto at = text.find('*'); at != text.npos; at = text.find('*', at + lengths.back()))
    lengths.push_back(std::min(text.find_first_not_of('*', at), text.size()) - at);
  std::ranges::sort(lengths);
  return lengths;
}

/// Empty when there is none.
std::string problemOf(std::string_view text, std::string_view english, std::string_view language) {
  const auto forms = pluralForms(text);
  const auto englishForms = pluralForms(english);
  // A single form is accepted in any language. Several are accepted only if the English text has
  // several too, and then exactly as many as the language needs: in Polish three pass and two are
  // reported.
  if (forms.size() > 1 && (englishForms.size() == 1 || forms.size() != pluralFormCount(language)))
    return "has the wrong number of plural forms";
  // The first of several forms may say "a flip" for "1 flip".
  for (std::size_t form = forms.size() > 1 ? 1 : 0; form < forms.size(); ++form)
    if (placeholders(forms[form]) != placeholders(englishForms.back()))
      return "does not have the placeholders of the English text";
  for (const char32_t character : decodeUtf8(text))
    if (character != '\n' && !service<Font>().has(character))
      return fmt::format("has U+{:04X}, which no font has", std::uint32_t(character));
  return {};
}

/// The languages whose script shows that a text left as the English one was left untranslated, and the names that
/// they write as the English does.
struct KeptInEnglish {
  std::vector<std::string> languages;
  std::set<std::string> names;
};

KeptInEnglish keptInEnglish(std::string_view root) {
  const DataNode file = DataNode::load(fmt::format("{}/kept-in-english.toml", root));
  KeptInEnglish kept{file.list<std::string>("languages"), {}};
  for (const std::string& name : file.list<std::string>("names"))
    kept.names.insert(name);
  file.requireAllRead();
  std::vector<std::string> codes;
  for (const Language& language : supportedLanguages())
    codes.emplace_back(language.code);
  // A misspelt code would match no language and leave its texts unchecked without a word, so it is
  // an error.
  for (const std::string& language : kept.languages)
    if (!findLanguage(language))
      throw ContentError(fmt::format("{}: {}", file["languages"].where(), noSuch("language", language, codes)));
  return kept;
}

const Registration registration([] {
  registerContentCheck("texts", [] {
    for (const Language& language : supportedLanguages())
      for (const std::string& problem : textProblems("text", language.code))
        logError("text/{}: {}", language.code, problem);
  });
});

} // namespace

std::vector<std::string> textProblems(std::string_view root, std::string_view language) {
  std::vector<std::string> problems;
  const auto report = [&](std::string_view key, std::string_view problem) {
    problems.push_back(fmt::format("\"{}\" {}", key, problem));
  };
  const TextTable english = Translations(std::string(root)).table();
  std::vector<std::string> englishKeys;
  for (const auto& [key, text] : english)
    englishKeys.push_back(key);
  const KeptInEnglish kept = keptInEnglish(root);
  const bool keepsNoEnglish = std::ranges::find(kept.languages, language) != kept.languages.end();
  const std::string folder = fmt::format("{}/{}", root, language);
  // Shared by all of the language's files, so that a key repeated in another file also counts as
  // given twice.
  std::set<std::string> seen;
  for (const std::string& name : listContent(folder, ".toml")) {
    const DataNode file = DataNode::load(fmt::format("{}/{}.toml", folder, name));
    for (const DataNode& entry : file.items()) {
      const auto source = english.find(entry.key());
      // Each entry gets at most one report. The `emplace` comes first, so that a key counts as met
      // whatever is wrong with its text and is not called missing as well. The test for an unknown
      // key has to precede those that read `source->second`.
      if (!seen.emplace(entry.key()).second)
        report(entry.key(), "is given twice");
      else if (source == english.end())
        problems.push_back(
            fmt::format("{}: {}: {}", entry.where(), entry.key(), noSuch("English key", entry.key(), englishKeys)));
      else if (const auto problem = problemOf(entry.as<std::string>(), source->second, language); !problem.empty())
        report(entry.key(), problem);
      else if (keepsNoEnglish && entry.as<std::string>() == source->second && !kept.names.contains(source->second))
        report(entry.key(), "is the English text; translate it, or list it in kept-in-english.toml if it is a name");
    }
  }
  if (!language.starts_with("en-"))
    for (const auto& [key, text] : english)
      if (!seen.contains(key))
        report(key, "is missing");
  return problems;
}

} // namespace rivet
