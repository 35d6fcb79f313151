/*
 * Finds and reads files in the data folder beside the program, whatever the working directory is.
 */
#include "engine/core/Content.h"

#include <algorithm>
#include <fstream>

namespace rivet {

namespace fs = std::filesystem;

const fs::path& programDir() {
  // Linux keeps this link to the running executable. It is resolved once.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

fs::path contentPath(std::string_view relative) { return programDir() / "data" / relative; }

std::vector<std::string> listContent(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code missing;
  // With an error code, a missing folder gives an empty list instead of throwing. The extension
  // includes its dot, as in ".toml".
  for (const auto& entry : fs::directory_iterator(contentPath(folder), missing))
    if (entry.path().extension() == extension)
      names.push_back(entry.path().stem().string());
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error)
    return std::nullopt;
  std::string bytes(size, '\0');
  // A read that comes up short counts as failure, while an empty file gives an empty string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size)))
    return std::nullopt;
  return bytes;
}

std::string readContent(std::string_view relative) {
  auto bytes = readFile(contentPath(relative));
  if (!bytes)
    throw ContentError(std::string(relative) + ": the file is missing or cannot be read");
  return std::move(*bytes);
}

} // namespace rivet
