/*
 * Checks which effects may overlap, what pausing and the switches do to effects and music, and
 * when a change takes hold. Several cases run frames or seconds between calls, because the
 * expected state depends on the time passed.
 */
#include "app/Audio.h"

#include "support/WorldTest.h"

namespace rivet {
namespace {

using AudioTest = WorldTest;

TEST_F(AudioTest, OnlyAsyncEffectsOverlapThemselves) {
  EXPECT_EQ(Audio::PlayAsync("btn_push"), "btn_push");
  EXPECT_EQ(Audio::Play("folder/btn_push.wav"), "btn_push");
  // An effect begun with Play refuses a second Play of its name, while PlayAsync still starts one.
  EXPECT_EQ(Audio::Play("btn_push"), std::nullopt);
  EXPECT_EQ(Audio::PlayAsync("btn_push"), "btn_push");
  Audio::Stop("btn_push");
  // Stop takes hold with the next frame, so until then the name still counts as playing.
  EXPECT_EQ(Audio::Play("btn_push"), std::nullopt);
  runFrames();
  EXPECT_EQ(Audio::Play("btn_push"), "btn_push");

  EXPECT_EQ(Audio::Play("nothing"), "");
  EXPECT_THAT(takeWarnings(), testing::HasSubstr("nothing was not found"));
}

TEST_F(AudioTest, APausedEffectWaitsAndTheSwitchEndsIt) {
  Audio::Play("btn_push");
  Audio::Pause();
  runSeconds(3);
  EXPECT_TRUE(Audio::IsSoundPlaying("btn_push"));
  Audio::Resume();
  runSeconds(3);
  EXPECT_FALSE(Audio::IsSoundPlaying("btn_push"));

  Audio::Play("btn_push", 1, true);
  Audio::SetSoundEnabled(false);
  EXPECT_EQ(Audio::PlayAsync("btn_push"), std::nullopt);
  runFrames();
  EXPECT_FALSE(Audio::IsSoundPlaying("btn_push"));
}

TEST_F(AudioTest, WhatThePausesFrameStartsWaitsWithItAndWhatLaterFramesStartPlays) {
  Audio::Pause();
  Audio::Play("car_explosion");
  runFrames();
  // Begun a frame after the pause, so it plays to its end while the explosion waits.
  Audio::Play("btn_push");
  runSeconds(3);
  EXPECT_TRUE(Audio::IsSoundPlaying("car_explosion"));
  EXPECT_FALSE(Audio::IsSoundPlaying("btn_push"));
  Audio::Resume();
  runSeconds(3);
  EXPECT_FALSE(Audio::IsSoundPlaying("car_explosion"));
}

TEST_F(AudioTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
  Audio::SetMusicEnabled(false);
  Audio::PlayBackgroundMusic("music_interface");
  // Resuming does not override the switch, yet the requested track is remembered until music is
  // switched on.
  Audio::ResumeBackgroundMusic();
  EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
  Audio::SetMusicEnabled(true);
  EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}

} // namespace
} // namespace rivet
