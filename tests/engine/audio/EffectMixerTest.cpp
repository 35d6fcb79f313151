/*
 * Checks the mixer against samples worked out by hand, then checks its loader against a real clip.
 * The mixing tests play short literal sounds on numbered channels, mix a few frames into silence
 * and compare the floats exactly, which works because the samples and volumes are powers of two.
 * The state under test lives in the mixer between calls: place in the sound, pause and fade.
 */
#include "engine/audio/EffectMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Content.h"
#include "engine/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace rivet {
namespace {

// A 16-bit sample is divided by 32768, so this one is heard as 0.5.
constexpr float kHalf = 16384;

/// Mixes `frames` of stereo into silence.
std::vector<float> mixed(EffectMixer& mixer, int frames) {
  // Starts as zeros, two floats to a frame, so the result holds nothing but what the mixer wrote.
  std::vector<float> stereo(std::size_t(frames) * 2);
  mixer.mixInto(stereo);
  return stereo;
}

TEST(EffectMixerTest, PlaysMonoOnBothSidesAtItsVolumeAndStopsAtItsEnd) {
  const EffectMixer::Sound mono{{16384, -16384, 8192}, 1};
  const EffectMixer::Sound stereo{{16384, -8192}, 2};
  EffectMixer mixer(2);
  mixer.play(0, mono, 0.5f, false);
  mixer.play(1, stereo, 1, false);
  // In the first frame the mono sound gives 0.5 × 0.5 = 0.25 on both sides and the stereo one adds
  // 0.5 and -0.25, hence 0.75 and 0. By the fourth frame both have ended.
  EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{0.75f, 0, -0.25f, -0.25f, 0.125f, 0.125f, 0, 0}));
  EXPECT_FALSE(mixer.isPlaying(0));
  EXPECT_FALSE(mixer.isPlaying(1));
}

TEST(EffectMixerTest, LoopsPausesAndFadesOut) {
  const EffectMixer::Sound sound{{std::int16_t(kHalf), std::int16_t(-kHalf)}, 1};
  EffectMixer mixer(1);
  mixer.play(0, sound, 1, true);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f}));

  mixer.setPaused(0, true);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>(4, 0)));
  EXPECT_TRUE(mixer.isPlaying(0));
  mixer.setPaused(0, false);

  mixer.fadeOut(0, 2);
  // Three looped frames left the sound at its second sample, and the pause kept that place. The
  // gains over the fade are 1, then 0.5, then silence.
  EXPECT_EQ(mixed(mixer, 3), (std::vector<float>{-0.5f, -0.5f, 0.25f, 0.25f, 0, 0}));
  EXPECT_FALSE(mixer.isPlaying(0));

  mixer.play(0, sound, 1, true);
  mixer.setPaused(0, true);
  // A paused sound is not heard, so its fade has nothing to do and ends it at once.
  mixer.fadeOut(0, 100);
  EXPECT_FALSE(mixer.isPlaying(0));
}

TEST(EffectMixerTest, ReadsABakedSoundAtTheDevicesRateAndRefusesABrokenFile) {
  const AudioClip& clip = *findClip("btn_push");
  for (const int rate : {44100, 22050}) {
    const std::optional<EffectMixer::Sound> sound = EffectMixer::load(contentPath(clip.file), rate);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    // Frames divided by rate must give the same length at both rates, which fails if the sound is
    // not resampled.
    EXPECT_NEAR(double(sound->frames()) / rate, clip.seconds, 0.01) << rate;
  }
  const TemporaryFolder folder;
  const auto broken = folder.path() / "broken.wav";
  std::ofstream(broken) << "RIFF, and then nothing that a sound holds";
  EXPECT_FALSE(EffectMixer::load(broken.string(), 44100));
  EXPECT_FALSE(EffectMixer::load((folder.path() / "missing.wav").string(), 44100));
}

} // namespace
} // namespace rivet
