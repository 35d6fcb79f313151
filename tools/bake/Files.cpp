/*
 * Reads and writes files as whole strings, and turns a failed open or write into an Error that
 * names the file.
 */
#include "bake/Files.h"

#include <fmt/core.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rivet::bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw Error({file}, "cannot be read");
  std::ostringstream bytes;
  // An empty file sets the fail bit of bytes, yet str() still gives the right, empty text.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The draft lies beside its target, so the rename stays within one file system. The thread id
  // keeps two writers of the same file apart.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Tested after close, since buffered bytes may fail to reach the disk only then.
  if (!out) {
    fs::remove(draft);
    throw Error({file}, "cannot be written");
  }
  fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder))
    return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  // Directories are walked in no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) {
  gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string result = hex;
  g_free(hex);
  return result;
}

} // namespace rivet::bake
