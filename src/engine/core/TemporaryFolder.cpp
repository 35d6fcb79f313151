/*
 * Lets mkdtemp choose and create the folder in one go, so two processes cannot get the same one.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace rivet {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "rivetmaw-XXXXXX";
  // Writes the chosen name over the X's in `pattern`.
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Makes remove_all report a failure here, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace rivet
