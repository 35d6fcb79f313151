#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceFile.h"

namespace rivet {

Preferences::Preferences() : lock_(world().options.dataDir) {
  const std::filesystem::path path = world().options.dataDir / "preferences.db";
  const auto open = [&] {
    file_ = std::make_unique<PreferenceFile>(path);
    values_ = file_->readAll();
  };
  try {
    open();
  } catch (const PreferenceFile::Damaged& damage) {
    file_.reset();
    logWarning("{}; it was moved to {}", damage.what(), PreferenceFile::moveAside(path).filename().string());
    open();
  }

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

bool Preferences::flush() {
  if (changed_.empty())
    return true;
  try {
    file_->commit(changed_, values_);
  } catch (const StorageError& error) {
    logWarning("progress was not saved: {}", error.what());
    return false;
  }
  changed_.clear();
  return true;
}

Preferences& preferences() { return service<Preferences>(); }

} // namespace rivet
