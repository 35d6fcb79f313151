#pragma once

#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/core/World.h"

#include <optional>

namespace rivet {

/// "config/<name>.toml", or nothing when there is no such file.
std::optional<DataNode> loadSettingsAsset(std::string_view name);

/// The settings of type `T`, read once a run; a `T` as constructed when its file is missing. `T` has
///
///     static constexpr std::string_view kAssetName;
///     void read(const DataNode& file);
///
/// An entry of the file that `read` did not ask for is a misspelt setting, and throws ContentError.
template <class T> T& settingsAsset();

/// Reads a settings file into `settings`, as `settingsAsset` does.
template <class T> void readSettings(T& settings, const DataNode& file) {
  settings.read(file);
  file.requireAllRead("setting");
}

/// Every kind of settings asset is read at the game's start and by `playtest check`, whoever uses it.
template <class T>
inline const bool kSettingsAssetChecked = (registerContentCheck(
                                               std::string("settings ").append(T::kAssetName),
                                               [] { settingsAsset<T>(); }, true),
                                           true);

template <class T> T& settingsAsset() {
  static_cast<void>(kSettingsAssetChecked<T>);
  struct Loaded {
    Loaded() {
      if (const auto file = loadSettingsAsset(T::kAssetName))
        readSettings(settings, *file);
    }
    T settings;
  };
  return service<Loaded>().settings;
}

/// Copies the entries of a table into fields. What the file leaves out keeps its default.
class SettingsSection {
public:
  SettingsSection(const DataNode& table) : table_(&table) {}
  SettingsSection(const DataNode& file, std::string_view name) : table_(file.find(name)) {}

  template <class T> void operator()(std::string_view key, T& field) const {
    if (table_)
      field = table_->get<T>(key, field);
  }
  template <class T> void operator()(std::string_view key, std::vector<T>& field) const {
    if (table_ && table_->find(key))
      field = table_->list<T>(key);
  }

private:
  const DataNode* table_;
};

} // namespace rivet
