/*
 * Lists the tour scripts that lie beside the program, and plays one of them in a session of its
 * own.
 */
#include "playtest/Tours.h"

#include "engine/core/Content.h"
#include "playtest/Script.h"

namespace rivet::playtest {

std::vector<std::filesystem::path> tourFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(programDir() / "tours"))
    if (entry.path().extension() == ".play")
      files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the sequence steady.
  std::ranges::sort(files);
  return files;
}

void playTour(const std::filesystem::path& file, SessionOptions options,
              std::function<void(const std::string&)> onShot) {
  // Whatever folder the caller gave, each tour gets a temporary one.
  options.dataDir.clear();
  Session session(std::move(options));
  session.onShot = std::move(onShot);
  playScript(session, readFile(file).value(), file.filename().string());
}

} // namespace rivet::playtest
