/*
 * Fills the data folder in one pass: plain files first, then fonts, art and sounds, all through
 * one Output that skips what has not changed. Its finish has to come last, because it deletes
 * earlier files that no step has claimed.
 */
#include "bake/Bake.h"

#include "bake/Files.h"
#include "bake/Output.h"
#include "bake/art/Atlas.h"
#include "bake/sound/Sounds.h"

namespace rivet::bake {
namespace {

void copyFont(const fs::path& font, const std::string& name, Output& output) {
  if (!fs::exists(font))
    throw Error({font}, "this font is not installed");
  // Fonts are too large to digest on every build.
  const std::string key = digest(font.string() + std::to_string(fs::file_size(font)));
  if (!output.keep(key))
    output.write(key, name, readFile(font));
}

} // namespace

int bakeAll(const fs::path& content, const fs::path& data, const Cache& cache) {
  Output output(data);
  for (const char* folder : {"config", "pages", "text", "tracks"})
    for (const auto& file : filesBelow(content / folder))
      output.update(file.lexically_relative(content), readFile(file));
  copyFont("/usr/share/fonts/truetype/play/Play-Bold.ttf", "fonts/main.ttf", output);
  copyFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts/fallback.ttc", output);
  bakeArt(content / "art", cache, output);
  bakeSounds(content, cache, output);
  return output.finish();
}

} // namespace rivet::bake
