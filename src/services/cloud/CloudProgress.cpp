/*
 * Carries the player's six progress records to and from the XML text of the cloud copy.
 * Constructing from the store copies its records, and `fields` ties each one to its element name.
 * `parse` hands out a result only when the text holds all six, so a caller cannot restore part of
 * a copy.
 */
#include "services/cloud/CloudProgress.h"

#include "app/ProgressManager.h"
#include "app/progress/Repair.h"
#include "engine/core/Log.h"
#include "engine/storage/XML.h"

namespace rivet {

CloudProgress::CloudProgress(ProgressManager& store)
    : game(store.game()), cars(store.cars()), levels(store.levels()), review(store.review()),
      settings(store.settings()), notifications(store.notifications()) {}

void CloudProgress::fields(XmlFields& field) {
  field("game", game);
  field("cars", cars);
  field("levels", levels);
  field("review", review);
  field("settings", settings);
  field("notifications", notifications);
}

std::optional<CloudProgress> CloudProgress::parse(std::string_view text) {
  try {
    // A record that is left out would be restored as its defaults, over the player's own.
    const XmlElement root = XmlElement::parse(text);
    // An element marked nil counts as missing, just like one that is absent.
    for (const char* name : {"game", "cars", "levels", "review", "settings", "notifications"})
      if (const XmlElement* record = root.find(name); !record || record->nil)
        root.fail(fmt::format("lacks <{}>", name));

    auto copy = XML::Deserialize<CloudProgress>(text);
    // Only these four are repaired; `review` and `notifications` stay as they were read.
    repair(copy.game);
    repair(copy.cars);
    repair(copy.levels);
    repair(copy.settings);
    return copy;
  } catch (const XmlError& error) {
    logWarning("The cloud copy is damaged: {}", error.what());
    return {};
  }
}

} // namespace rivet
