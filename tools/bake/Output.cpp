/*
 * Tracks which files of the data folder are still good by means of a ledger. The constructor loads
 * the last bake's ledger, keep and write collect the present one, and finish compares the two.
 */
#include "bake/Output.h"

#include "bake/Files.h"

#include <fstream>

namespace rivet::bake {
namespace {

constexpr auto kLedgerName = ".ledger";
constexpr auto kNoKey = "-";

} // namespace

Output::Output(fs::path folder) : folder_(std::move(folder)) {
  std::ifstream ledger(folder_ / kLedgerName);
  // A line is key, tab, name. Without a ledger nothing is read, and everything is made again.
  for (std::string key, name; std::getline(ledger, key, '\t') && std::getline(ledger, name);)
    previous_[name] = key;
}

bool Output::keep(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  // Gathered apart, so that one missing file leaves current_ untouched and the whole group is made
  // again.
  KeysByFile kept;
  for (const auto& [name, madeUnder] : previous_) {
    if (madeUnder != key)
      continue;
    if (!fs::exists(folder_ / name))
      return false;
    kept[name] = key;
  }
  current_.insert(kept.begin(), kept.end());
  return !kept.empty();
}

void Output::write(const std::string& key, const std::string& name, std::string_view bytes) {
  const std::scoped_lock lock(mutex_);
  if (written_++ == 0) {
    // Should this bake fail half way, the next must not trust the files that it touched.
    KeysByFile untrusted = previous_;
    // No digest equals the dash, so keep refuses these files, while their names stay known for
    // finish to remove.
    for (auto& entry : untrusted)
      entry.second = kNoKey;
    saveLedger(untrusted);
  }
  writeFile(folder_ / name, bytes);
  current_[name] = key;
}

void Output::update(const std::string& name, std::string_view bytes) {
  const std::string key = digest(name + digest(bytes));
  if (!keep(key))
    write(key, name, bytes);
}

std::string Output::read(const std::string& name) const { return readFile(folder_ / name); }

int Output::finish() {
  for (const auto& entry : previous_)
    if (!current_.contains(entry.first))
      fs::remove(folder_ / entry.first);
  // Removals or changed keys need a new ledger even when nothing was written.
  if (written_ > 0 || current_ != previous_)
    saveLedger(current_);
  return written_;
}

void Output::saveLedger(const KeysByFile& files) const {
  std::string text;
  for (const auto& [name, key] : files)
    text.append(key).append(1, '\t').append(name).append(1, '\n');
  writeFile(folder_ / kLedgerName, text);
}

} // namespace rivet::bake
