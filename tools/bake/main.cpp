#include "bake/Bake.h"
#include "bake/Cache.h"
#include "bake/art/Atlas.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace bake = rivet::bake;

int main(int argc, char** argv) {
  std::string source, target, prefix;
  std::string cacheFolder = bake::Cache::defaultFolder();

  CLI::App app("Turns Rivetmaw's content into the data that the game loads.");
  app.require_subcommand(1)->fallthrough();
  app.add_option("--cache", cacheFolder, "Where rendered sprites and sounds are kept between runs");

  auto* all = app.add_subcommand("all", "Bake whatever has changed");
  all->add_option("CONTENT_DIR", source)->required()->check(CLI::ExistingDirectory);
  all->add_option("OUT_DIR", target)->required();

  auto* preview = app.add_subcommand("preview", "Draw a contact sheet of an atlas");
  preview->add_option("ATLAS_DIR", source)->required()->check(CLI::ExistingDirectory);
  preview->add_option("OUT_PNG", target)->required();
  preview->add_option("PREFIX", prefix, "Show only the sprites whose names start with this");
  CLI11_PARSE(app, argc, argv);

  try {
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
