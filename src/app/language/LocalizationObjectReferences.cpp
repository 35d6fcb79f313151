#include "app/language/LocalizationObjectReferences.h"

#include "app/language/LocalizationManagerQRX.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace rivet {

void LocalizationObjectReferences::RefreshLanguageLables() {
  SetLanguageToLabels(LocalizationManagerQRX::instance().currentlyLanguageDatabase());
}

void LocalizationObjectReferences::SetLanguageToLabels(const TextTable& table) {
  for (const auto& [key, label] : Pairs) {
    if (!label)
      logInfo("Text label is null. Please check it");
    else if (const auto entry = table.find(key); entry != table.end())
      label->setText(entry->second);
    else
      translations().reportMissing(key);
  }
}

} // namespace rivet
