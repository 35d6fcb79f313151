/*
 * Stores each result in a file named by its key and calls make only when there is no such file
 * with bytes in it.
 */
#include "bake/Cache.h"

#include "bake/Files.h"

#include <glib.h>

namespace rivet::bake {

fs::path Cache::defaultFolder() { return fs::path(g_get_user_cache_dir()) / "rivetmaw" / "bake"; }

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
  const fs::path file = folder_ / key;
  // With an error code, file_size does not throw but returns the largest value, which is above 0,
  // so the code must be tested too.
  std::error_code missing;
  if (fs::file_size(file, missing) > 0 && !missing)
    return readFile(file);

  std::string bytes = make();
  try {
    writeFile(file, bytes);
  } catch (const std::runtime_error&) {
    // A cache that cannot be written only costs time.
  }
  return bytes;
}

} // namespace rivet::bake
