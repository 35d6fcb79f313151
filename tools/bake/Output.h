#pragma once

#include "bake/Error.h"

#include <map>
#include <mutex>
#include <string_view>

namespace rivet::bake {

/// The baked data folder. It remembers under which key (a digest of the sources) each file was made, so that work is
/// skipped while the key stands and files that no source accounts for any more are removed.
class Output {
public:
  explicit Output(fs::path folder);

  /// Keeps the files that the last bake made under this key. False when they have to be made again.
  bool keep(const std::string& key);

  /// May be called from several threads.
  void write(const std::string& key, const std::string& name, std::string_view bytes);

  /// Writes a file that is cheap to make, unless it already holds these bytes.
  void update(const std::string& name, std::string_view bytes);

  std::string read(const std::string& name) const;

  /// Removes what was neither kept nor written, and returns the number of files written.
  int finish();

private:
  using KeysByFile = std::map<std::string, std::string>;

  void saveLedger(const KeysByFile& files) const;

  fs::path folder_;
  KeysByFile previous_;
  KeysByFile current_;
  int written_ = 0;
  std::mutex mutex_;
};

} // namespace rivet::bake
