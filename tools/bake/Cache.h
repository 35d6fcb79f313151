#pragma once

#include "bake/Error.h"

#include <functional>

namespace rivet::bake {

/// Keeps slow results (rendered sprites, sounds) by key. Several bakes may share one folder at the same time.
class Cache {
public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  /// The user's cache folder, which all checkouts and build presets share.
  static fs::path defaultFolder();

  /// The bytes kept for a key, which must be a digest of everything that `make` depends on.
  std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
  fs::path folder_;
};

} // namespace rivet::bake
