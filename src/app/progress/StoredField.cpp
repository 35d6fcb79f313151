/*
 * Keeps one record as XML text in the preferences, with the default standing in until a stored
 * text parses. Loading runs through parse and replace, so a record from the store and one handed
 * in by a caller get the same repair. Saving asks currentText, which serialises again only when
 * the value differs from the copy it last wrote.
 */
#include "app/progress/StoredField.h"

#include "app/progress/Repair.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XML.h"

namespace rivet {

void StoredField::LoadField() {
  // The default comes first because Deserialize throws before replace touches the value, so a
  // missing key and a damaged text both leave the default in place.
  CreateDefaultField();
  if (!preferences().has(key_))
    return;
  const std::string text = preferences().text(key_);
  try {
    parse(text);
  } catch (const XmlError& error) {
    std::string aside = key_ + "+damaged";
    // Stops at the first key that is free or already holds this very text, so loading the same
    // damaged text again adds no second copy. A different text moves on from "+damaged" to
    // "+damaged2", then "+damaged3".
    for (int number = 2; preferences().text(aside, text) != text; ++number)
      aside = fmt::format("{}+damaged{}", key_, number);
    preferences().setText(aside, text);
    logWarning("the stored record {} cannot be read (line {}); it is kept as {}", key_, error.what(), aside);
  }
}

void StoredField::SaveField() { preferences().setText(key_, currentText()); }

template <class Record>
StoredRecord<Record>::StoredRecord(std::string key, Record defaults)
    : StoredField(std::move(key)), value(defaults), defaults_(std::move(defaults)) {}

template <class Record> void StoredRecord<Record>::replace(const Record& record) {
  if (&record == &value)
    return;
  value = record;
  // Game, the truck list, Levels and Settings have a repair; the other records are taken as they
  // come.
  if constexpr (requires { records::repair(value); })
    records::repair(value);
}

template <class Record> void StoredRecord<Record>::CreateDefaultField() { value = defaults_; }

template <class Record> void StoredRecord<Record>::parse(std::string_view text) {
  replace(XML::Deserialize<Record>(text));
}

template <class Record> const std::string& StoredRecord<Record>::currentText() {
  // Empty until the first save, and so unequal to any value, which makes that save serialise.
  if (written_ != value) {
    text_ = XML::Serialize(value);
    written_ = value;
  }
  return text_;
}

// The templates are defined in this source file, so a new record type needs a line here to link.
template class StoredRecord<records::Game>;
template class StoredRecord<std::vector<records::CarUpgrades>>;
template class StoredRecord<records::Levels>;
template class StoredRecord<records::Review>;
template class StoredRecord<records::Settings>;
template class StoredRecord<records::Notifications>;
template class StoredRecord<records::Purchases>;
template class StoredRecord<records::Facebook>;
template class StoredRecord<records::Tutorial>;

} // namespace rivet
