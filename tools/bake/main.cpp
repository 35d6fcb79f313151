/*
 * The command line of the baker: it parses one of three subcommands and hands its paths to the
 * matching function. Baking and previewing share a cache, while measuring reads a raw recording by
 * itself. Failures thrown on the way end up as one line on stderr and exit code 1.
 */
#include "bake/Bake.h"
#include "bake/Cache.h"
#include "bake/art/Atlas.h"
#include "bake/sound/Samples.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake = rivet::bake;

namespace {

/// Prints the peak and the loudness (in LUFS) of raw, interleaved 32-bit float samples at the bake's rate, as SDL's
/// disk driver writes them.
void measure(const std::string& file, size_t channels) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error(file + ": cannot be read");
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The division drops a trailing partial float, and copying bytes into a float vector avoids
  // reading floats from a misaligned address.
  bake::Samples samples{.channels = channels, .values = std::vector<float>(bytes.size() / sizeof(float))};
  std::copy_n(bytes.data(), samples.values.size() * sizeof(float), reinterpret_cast<char*>(samples.values.data()));
  // Cuts an incomplete last frame: 5 values in stereo are 2 frames, so 4 remain.
  samples.values.resize(samples.frames() * channels);
  const double peak = samples.peak();
  // Silence is printed as -inf, because loudness() would give its gated floor of about -80.69.
  fmt::print("{:.6f} {:.2f}\n", peak, peak > 0 ? samples.loudness() : -INFINITY);
}

} // namespace

int main(int argc, char** argv) {
  std::string source, target, prefix;
  std::string cacheFolder = bake::Cache::defaultFolder();

  CLI::App app("Turns Rivetmaw's content into the data that the game loads.");
  // Subcommands inherit fallthrough when they are created, so this has to precede them; it lets
  // --cache stand after the subcommand too.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--cache", cacheFolder, "Where rendered sprites and sounds are kept between runs");

  auto* all = app.add_subcommand("all", "Bake whatever has changed");
  all->add_option("CONTENT_DIR", source)->required()->check(CLI::ExistingDirectory);
  all->add_option("OUT_DIR", target)->required();

  auto* preview = app.add_subcommand("preview", "Draw a contact sheet of an atlas");
  preview->add_option("ATLAS_DIR", source)->required()->check(CLI::ExistingDirectory);
  preview->add_option("OUT_PNG", target)->required();
  preview->add_option("PREFIX", prefix, "Show only the sprites whose names start with this");

  size_t channels = 2;
  auto* measuring = app.add_subcommand("measure", "Print the peak and the loudness of a raw recording");
  measuring->add_option("RAW_FILE", source)->required()->check(CLI::ExistingFile);
  // The lower bound also keeps frames() from dividing by zero.
  measuring->add_option("--channels", channels, "Interleaved channels of 32-bit float samples")
      ->check(CLI::Range(1, 8));
  CLI11_PARSE(app, argc, argv);

  try {
    // Handled before the cache is constructed, as measuring has no use for one.
    if (measuring->parsed())
      return measure(source, channels), 0;
    const bake::Cache cache(cacheFolder);
    if (preview->parsed())
      bake::writePreview(source, prefix, cache, target);
    else if (const int written = bake::bakeAll(source, target, cache); written > 0)
      fmt::print("baked {} files\n", written);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
