#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>

#include <utility>

namespace rivet {

namespace {

struct OpenedFile {
  std::unique_ptr<PreferenceFile> file;
  PreferenceValues values;
};

/// The file of the folder, and what it holds. A damaged one is set aside, and what can still be read from it is kept.
/// That is written whole to a file of its own before the damaged one is moved, and takes its place after, so that a
/// start ended at any point leaves either the damaged file, to be read again, or what was saved from it.
OpenedFile openFile(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "preferences.db";
  const std::filesystem::path salvaged = folder / "preferences.db.salvaged";
  std::error_code error;
  if (std::filesystem::exists(salvaged, error)) {
    PreferenceFile::replace(path, salvaged);
    logWarning("The game stopped while it set a damaged {} aside; what had been saved from it is used", path.string());
  }
  try {
    auto file = std::make_unique<PreferenceFile>(path);
    auto values = file->readAll();
    return {std::move(file), std::move(values)};
  } catch (const PreferenceFile::Damaged& damage) {
    auto values = PreferenceFile::salvage(path);
    PreferenceFile::writeWhole(salvaged, values);
    const std::filesystem::path aside = PreferenceFile::replace(path, salvaged);
    logWarning("{}; it was moved to {}, and the {} records that could still be read were kept", damage.what(),
               aside.filename().string(), values.size());
    return {std::make_unique<PreferenceFile>(path), std::move(values)};
  }
}

} // namespace

Preferences::Preferences() : folder_(world().options.dataDir) {
  lock_.emplace(folder_);
  OpenedFile opened = openFile(folder_);
  file_ = std::move(opened.file);
  values_ = std::move(opened.values);

  world().quitting.add(this, [this] { flush(); });
  world().focusChanged.add(this, [this](bool focused) {
    if (!focused)
      flush();
  });
}

Preferences::~Preferences() = default;

template <class T> T Preferences::valueOr(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

template <class T, class Given> void Preferences::set(std::string_view key, Given value) {
  if (const auto entry = values_.find(key); entry != values_.end())
    if (const T* old = std::get_if<T>(&entry->second); old && *old == value)
      return;
  values_.insert_or_assign(std::string(key), T(value));
  changed_.emplace(key);
}

std::string Preferences::text(std::string_view key, std::string fallback) const {
  return valueOr(key, std::move(fallback));
}

int Preferences::integer(std::string_view key, int fallback) const { return valueOr(key, fallback); }
float Preferences::number(std::string_view key, float fallback) const { return valueOr(key, fallback); }

void Preferences::setText(std::string_view key, std::string_view value) { set<std::string>(key, value); }
void Preferences::setInteger(std::string_view key, int value) { set<int>(key, value); }
void Preferences::setNumber(std::string_view key, float value) { set<float>(key, value); }

void Preferences::remove(std::string_view key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    changed_.insert(entry->first);
    values_.erase(entry);
  }
}

void Preferences::removeAll() {
  for (const auto& [key, value] : values_)
    changed_.insert(key);
  values_.clear();
}

bool Preferences::reachFile() {
  if (file_ && file_->isInPlace())
    return true;
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error))
    return fail(SaveTrouble::FolderGone, fmt::format("the data folder {} is gone", folder_.string()));
  try {
    file_.reset();
    lock_.reset();
    lock_.emplace(folder_);
    OpenedFile opened = openFile(folder_);
    // What the new file holds is made what memory holds: every key is written, and what memory lacks is deleted.
    for (const auto& [key, value] : opened.values)
      changed_.insert(key);
    for (const auto& [key, value] : values_)
      changed_.insert(key);
    file_ = std::move(opened.file);
  } catch (const StorageError& refusal) {
    return fail(SaveTrouble::Refused, refusal.what());
  }
  logInfo("The data folder {} is back, and the progress is written to it again", folder_.string());
  return true;
}

bool Preferences::fail(SaveTrouble trouble, std::string_view reason) {
  if (std::exchange(troubled_, true))
    return false;
  logWarning("progress was not saved: {}", reason);
  cannotSave(trouble);
  return false;
}

bool Preferences::flush() {
  if (!reachFile())
    return false;
  if (changed_.empty())
    return true;
  try {
    try {
      file_->commit(changed_, values_);
    } catch (const PreferenceFile::Moved&) {
      throw;
    } catch (const StorageError&) {
      // A log that cannot grow is used again from its beginning once it has been copied into the file.
      file_->copyLogBack();
      file_->commit(changed_, values_);
    }
  } catch (const PreferenceFile::Full& error) {
    return fail(SaveTrouble::DiskFull, error.what());
  } catch (const PreferenceFile::Moved& error) {
    file_.reset();
    return fail(SaveTrouble::FolderGone, error.what());
  } catch (const StorageError& error) {
    return fail(SaveTrouble::Refused, error.what());
  }
  changed_.clear();
  if (std::exchange(troubled_, false))
    logInfo("Progress is saved again");
  return true;
}

Preferences& preferences() { return service<Preferences>(); }

} // namespace rivet
