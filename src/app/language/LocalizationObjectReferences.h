#pragma once

#include "engine/core/Component.h"
#include "engine/text/Translations.h"
#include "engine/ui/Fwd.h"

namespace rivet {

struct LocalizationPair {
  std::string StringKey;
  Handle<ui::Label> UITextReference;
};

/// Fills labels when it starts and on request. A label that the kit gave a key follows the language without it.
class LocalizationObjectReferences final : public Component {
public:
  std::vector<LocalizationPair> Pairs;

  void RefreshLanguageLables();
  /// A label whose key is missing keeps its text.
  void SetLanguageToLabels(const TextTable& table);

private:
  void onStart() override { RefreshLanguageLables(); }
};

} // namespace rivet
