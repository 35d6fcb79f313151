#include "bake/sound/Studio.h"

#include "bake/Files.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>

namespace rivet::bake {
namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Repeatable noise and no dither: the same recipe always gives the same bytes.
constexpr auto kSoxCommand = "sox -R -D -V1";

} // namespace

Studio::Studio(size_t channels) : channels_(channels) {
  g_autoptr(GError) error = nullptr;
  g_autofree gchar* folder = g_dir_make_tmp("bake-XXXXXX", &error);
  if (!folder)
    throw std::runtime_error(error->message);
  folder_ = folder;
}

Studio::~Studio() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

Samples Studio::synthesise(const std::string& arguments) const {
  return sox(fmt::format("-r {} -c 1 -n", kSampleRate), "synth " + arguments);
}

Samples Studio::perform(const std::string& abc, int tune) const {
  writeFile(folder_ / "score.abc", abc);
  fs::remove(folder_ / "score.mid");
  // abc2midi exits with 0 whatever it meets, a bar of the wrong length included.
  const std::string remarks = run(fmt::format("abc2midi score.abc {} -o score.mid", tune));
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos ||
      !fs::exists(folder_ / "score.mid"))
    throw std::runtime_error("abc2midi: " + remarks);
  run(fmt::format("fluidsynth -niq -R 0 -C 0 -g 0.3 -r {} -O float -T wav -F score.wav {} score.mid", kSampleRate,
                  kSoundFont));
  return sox("score.wav", "");
}

Samples Studio::process(Samples samples, const std::string& effects) const {
  if (effects.empty())
    return samples;
  samples.normalise(fromDecibels(-12));
  save(samples);
  return sox(rawFormat() + " in.raw", effects);
}

std::string Studio::encode(const Samples& samples, const std::string& extension) const {
  save(samples);
  run(fmt::format("{} {} in.raw {} file{}", kSoxCommand, rawFormat(), extension == ".ogg" ? "-C 4" : "-b 16 -e signed",
                  extension));
  return readFile(folder_ / ("file" + extension));
}

Samples Studio::decode(const std::string& bytes, const std::string& extension) const {
  writeFile(folder_ / ("file" + extension), bytes);
  return sox("file" + extension, "");
}

std::string Studio::run(const std::string& command) const {
  g_autoptr(GError) error = nullptr;
  g_auto(GStrv) arguments = nullptr;
  g_autofree gchar* printed = nullptr;
  g_autofree gchar* complaints = nullptr;
  int status = 0;
  // With these flags, and env to change the folder, GLib need not fork, which is slow while threads hold much memory.
  const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_CLOEXEC_PIPES);
  g_autofree gchar* folder = g_shell_quote(folder_.c_str());
  if (!g_shell_parse_argv(fmt::format("env -C {} {}", folder, command).c_str(), nullptr, &arguments, &error) ||
      !g_spawn_sync(nullptr, arguments, nullptr, flags, nullptr, nullptr, &printed, &complaints, &status, &error))
    throw std::runtime_error(error->message);
  if (status != 0)
    throw std::runtime_error(
        fmt::format("{} failed: {}", command.substr(0, command.find(' ')), g_strstrip(complaints)));
  return printed;
}

std::string Studio::rawFormat() const { return fmt::format("-t f32 -r {} -c {}", kSampleRate, channels_); }

void Studio::save(const Samples& samples) const {
  writeFile(folder_ / "in.raw",
            {reinterpret_cast<const char*>(samples.values.data()), samples.values.size() * sizeof(float)});
}

Samples Studio::sox(const std::string& input, const std::string& effects) const {
  run(fmt::format("{} {} {} out.raw {}", kSoxCommand, input, rawFormat(), effects));
  const std::string bytes = readFile(folder_ / "out.raw");
  Samples samples{channels_, std::vector<float>(bytes.size() / sizeof(float))};
  std::copy_n(bytes.data(), samples.values.size() * sizeof(float), reinterpret_cast<char*>(samples.values.data()));
  return samples;
}

} // namespace rivet::bake
