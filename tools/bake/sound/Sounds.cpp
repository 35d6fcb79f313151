#include "bake/sound/Sounds.h"

#include "bake/Cache.h"
#include "bake/Files.h"
#include "bake/Output.h"
#include "bake/Parallel.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace rivet::bake {
namespace {

/// Raise this when the same recipes should give other sounds, so that no cache answers with the old ones.
constexpr int kSoundVersion = 1;

struct Kind {
  const char* folder;
  const char* extension;
  size_t channels;
};

/// Music comes first because it takes longest.
constexpr Kind kKinds[] = {{"music/", ".ogg", 2}, {"sound/", ".wav", 1}};

struct Job {
  Recipe recipe;
  Kind kind;

  std::string file() const { return kind.folder + recipe.name + kind.extension; }
  std::string key() const { return digest(fmt::format("{} {} {}", kSoundVersion, file(), recipe.mix.key)); }
};

std::vector<Job> readJobs(const fs::path& content) {
  std::vector<Job> jobs;
  std::map<std::string, Location> names;
  for (const Kind& kind : kKinds)
    for (auto& recipe : readRecipes(content / kind.folder)) {
      if (const auto [first, isNew] = names.emplace(recipe.name, recipe.mix.where); !isNew)
        throw Error(recipe.mix.where,
                    fmt::format("the sound '{}' is already named at {}", recipe.name, first->second.text()));
      jobs.push_back({std::move(recipe), kind});
    }
  return jobs;
}

/// The clip's line of the index, followed by the bytes of its file.
std::string produce(const Job& job) {
  const Studio studio(job.kind.channels);
  const std::string bytes = studio.encode(mixDown(job.recipe, studio), job.kind.extension);
  // Lossy coding moves the peaks, so the file is measured and not the mix.
  const Samples heard = studio.decode(bytes, job.kind.extension);
  return fmt::format("{}\t{}\t{:.4f}\t{:.4f}\t{:.1f}\n", job.recipe.name, job.file(),
                     heard.seconds() - job.recipe.overlap, heard.peak(), heard.loudness()) +
         bytes;
}

std::string nameList(const std::vector<Job>& jobs) {
  pugi::xml_document document;
  auto files = document.append_child("AudioSerialization").append_child("files");
  for (const Job& job : jobs) {
    auto entry = files.append_child("AudioFile");
    entry.append_child("fileName").text() = job.recipe.name.c_str();
    entry.append_child("fullPath").text() = job.kind.folder;
  }
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

} // namespace

void bakeSounds(const fs::path& content, const Cache& cache, Output& output) {
  const auto jobs = readJobs(content);
  output.update("config/audio.xml", nameList(jobs));

  std::string keys = "sounds";
  for (const Job& job : jobs)
    keys += job.key();
  const std::string key = digest(keys);
  if (output.keep(key))
    return;

  std::vector<std::string> products(jobs.size());
  inParallel(jobs.size(),
             [&](size_t i) { products[i] = cache.fetch(jobs[i].key(), [&] { return produce(jobs[i]); }); });
  std::string index;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const std::string_view product = products[i];
    const size_t lineLength = product.find('\n') + 1;
    index += product.substr(0, lineLength);
    output.write(key, jobs[i].file(), product.substr(lineLength));
  }
  output.write(key, "sound/index.tsv", index);
}

} // namespace rivet::bake
