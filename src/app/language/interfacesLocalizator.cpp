#include "app/language/interfacesLocalizator.h"

#include "app/language/LocalizationManagerQRX.h"
#include "engine/ui/Label.h"

namespace rivet {

void interfacesLocalizator::Refresh() { database = &LocalizationManagerQRX::instance().currentlyLanguageDatabase(); }

std::string interfacesLocalizator::GetWord(std::string_view key) const {
  // A window that has never been live may be filled before it is shown.
  const TextTable& table = database ? *database : translations().table();
  if (const auto entry = table.find(key); entry != table.end())
    return entry->second;
  translations().reportMissing(key);
  return {};
}

void interfacesLocalizator::onStart() {
  for (const Handle<ui::Label>& label : textsToLocalize)
    if (std::string word = GetWord(label->text()); !word.empty())
      label->setText(std::move(word));
}

} // namespace rivet
