/*
 * Plays real clips through the whole audio path and judges them by their loudness in the file that
 * SDL's disk driver writes. The fixture chooses the driver, starts the services and offers play
 * and listen; a test changes the sources or the world's focus and then listens again. The file
 * grows in the background, so listening means waiting for its size and not for a number of frames.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace rivet {
namespace {

/// Plays through SDL's disk driver, which writes what would be heard to a file.
class SpeakerTest : public testing::Test {
protected:
  static constexpr std::size_t kSamplesPerSecond = 2 * 44100;

  SpeakerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    // The driver and its file are named before the services are made, so that the speaker finds
    // them when it opens its device.
    world_.makeStartServices();
  }
  ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

  static AudioSource& play(std::string_view name, float volume = 1) {
    auto& source = scenes().main().addChild("sound").add<AudioSource>();
    source.setClip(findClip(name));
    source.setVolume(volume);
    source.play();
    return source;
  }

  /// Waits for half a second of sound, and returns the peak of its later half.
  float listen() const {
    // Half a second is 44100 floats, counted from what is already recorded.
    const std::size_t end = recorded() + kSamplesPerSecond / 2;
    while (recorded() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string bytes = readFile(file_).value();
    const auto* samples = reinterpret_cast<const float*>(bytes.data());
    // Only the last 22050 floats count; the quarter second before them gives a change time to
    // reach the file.
    const auto [lowest, highest] = std::minmax_element(samples + end - kSamplesPerSecond / 4, samples + end);
    return std::max(-*lowest, *highest);
  }

private:
  std::size_t recorded() const { return std::filesystem::file_size(file_) / sizeof(float); }

  // Declared before the file and the world, which both use its path, and therefore destroyed after
  // them.
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.path() / "heard.raw";
  World world_{{.dataDir = folder_.path(), .interactive = true}};
};

TEST_F(SpeakerTest, MoreSoundsThanChannelsAreLoudButNeverClip) {
  for (int i = 0; i < 100; ++i) {
    play("car_nitro");
    world().frame();
  }
  const float peak = listen();
  EXPECT_GT(peak, 0.7f);
  EXPECT_LT(peak, 0.96f);
}

TEST_F(SpeakerTest, MusicFollowsPauseAndFocusAndOutlastsASilentWarmUp) {
  AudioSource& music = play("music_gameplay");
  // Starting and stopping a second piece of music at volume 0 must not silence the first.
  play("music_interface", 0).stop();
  EXPECT_GT(listen(), 0.05f);

  music.pause();
  EXPECT_EQ(listen(), 0);
  music.play();
  EXPECT_GT(listen(), 0.05f);

  world().focusChanged(false);
  EXPECT_EQ(listen(), 0);
}

TEST_F(SpeakerTest, WithoutADeviceSourcesStillPlay) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_TRUE(play("car_gas").isPlaying());
}

} // namespace
} // namespace rivet
