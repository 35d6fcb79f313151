/*
 * Splits a text into its plural forms, picks the one for a count by the language's rule and puts
 * the number in place of its first star.
 */
#include "engine/text/CountedText.h"

#include "engine/text/Translations.h"

#include <algorithm>

namespace rivet {
namespace {

constexpr char kFormSeparator = '|';

bool isSlavic(std::string_view language) { return language == "pl-PL" || language == "ru-RU" || language == "uk"; }

std::size_t formIndex(std::string_view language, int count) {
  if (!isSlavic(language))
    return count == 1 ? 0 : 1;
  const int units = count % 10;
  const bool teen = count % 100 / 10 == 1;
  // In Polish only 1 itself takes the first form, so 21 takes the last. In the other two 21 takes
  // the first, while 11 is a teen and takes the last.
  if (language == "pl-PL" ? count == 1 : units == 1 && !teen)
    return 0;
  return units >= 2 && units <= 4 && !teen ? 1 : 2;
}

} // namespace

std::vector<std::string_view> pluralForms(std::string_view text) {
  std::vector<std::string_view> forms;
  for (std::size_t end; (end = text.find(kFormSeparator)) != text.npos; text.remove_prefix(end + 1))
    forms.push_back(text.substr(0, end));
  forms.push_back(text);
  return forms;
}

std::size_t pluralFormCount(std::string_view language) { return isSlavic(language) ? 3 : 2; }

std::string translateCount(std::string_view key, int count) {
  const std::string text = translate(key);
  const auto forms = pluralForms(text);
  // A text with fewer forms than the language has falls back on its last one. `forms` holds views
  // into `text`, which therefore has to be a named local.
  std::string form(forms[std::min(formIndex(translations().language(), count), forms.size() - 1)]);
  if (const auto mark = form.find('*'); mark != form.npos)
    form.replace(mark, 1, std::to_string(count));
  return form;
}

} // namespace rivet
