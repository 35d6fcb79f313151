#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/storage/Files.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace rivet {

class PreferenceFile;

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Why changes could not be written.
enum class SaveTrouble { DiskFull, FolderGone, Refused };

/// Small values that outlast the run, in "preferences.db" of the data folder. Reads and writes work in memory;
/// only `flush` reaches the disk. Quitting and losing the focus flush, being destroyed does not.
class Preferences : public Tracked {
public:
  /// Throws StorageError when the folder cannot be written or another copy of the game uses it.
  /// A damaged file is moved aside.
  Preferences();
  ~Preferences();

  bool has(std::string_view key) const { return values_.contains(key); }

  // A key that is absent, or holds another kind of value, gives the fallback.
  std::string text(std::string_view key, std::string fallback = {}) const;
  int integer(std::string_view key, int fallback = 0) const;
  float number(std::string_view key, float fallback = 0) const;

  void setText(std::string_view key, std::string_view value);
  void setInteger(std::string_view key, int value);
  void setNumber(std::string_view key, float value);

  void remove(std::string_view key);
  void removeAll();

  /// Commits all changes or none. The first failure of a spell is logged, and the changes wait for the next flush. A
  /// file that has gone from the data folder, or the folder itself, is noticed here: once the folder is back, all is
  /// written again.
  bool flush();

  /// Called at the first failed flush of a spell, which a flush that succeeds ends, so that the player is told once.
  Event<SaveTrouble> cannotSave;

private:
  template <class T> T valueOr(std::string_view key, T fallback) const;
  template <class T, class Given> void set(std::string_view key, Given value);
  /// False while there is no folder to write into. A file that is not the one open is opened, and given everything.
  bool reachFile();
  bool fail(SaveTrouble trouble, std::string_view reason);

  std::filesystem::path folder_;
  std::optional<FolderLock> lock_;
  std::unique_ptr<PreferenceFile> file_;
  PreferenceValues values_;
  std::set<std::string> changed_;
  bool troubled_ = false;
};

/// Those of this run, opened on first use.
Preferences& preferences();

} // namespace rivet
