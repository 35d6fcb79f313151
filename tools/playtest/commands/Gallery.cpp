/*
 * Plays the chosen tours in parallel and saves a picture at each shot. All of them write to one
 * folder, so shot names must differ between tours. Failures are collected and thrown only after
 * every result has been counted.
 */
#include "engine/render/Display.h"
#include "playtest/Command.h"
#include "playtest/Tours.h"

namespace rivet::playtest {
namespace {

void takeAllPictures(const Arguments& arguments, Report& report) {
  const std::filesystem::path folder = arguments.text("DIR");
  create_directories(folder);
  auto tours = tourFiles();
  // "shop" keeps both shop.play and shop_2.play.
  if (const std::string only = arguments.text("--tour"); !only.empty())
    std::erase_if(tours, [&](const auto& file) { return !file.stem().string().starts_with(only); });

  const auto results = runInParallel(tours.size(), [&](std::size_t index, Report& result) {
    // Set first, so that the first shot has a number to add to, and a tour without shots reports
    // 0.
    result["pictures"] = 0;
    playTour(tours[index], arguments.session, [&](const std::string& name) {
      takePicture().savePng(folder / name);
      result["pictures"] = result["pictures"].get<int>() + 1;
    });
  });

  int pictures = 0;
  std::string failures;
  for (const Report& result : results) {
    pictures += result.value("pictures", 0);
    if (result.contains("error"))
      failures += '\n' + result["error"].get<std::string>();
  }
  report["pictures"] = pictures;
  if (!failures.empty())
    throw Failure("some tours failed:" + failures);
}

const Command command("gallery", "Saves a picture of every screen, window and truck",
                      {{"DIR", "Where to put them"}, {"--tour", "Only the tours whose names begin so"}},
                      takeAllPictures);

} // namespace
} // namespace rivet::playtest
