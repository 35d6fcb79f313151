/*
 * Plays a clip on one source and counts frames until it stops, to check its length, pausing,
 * looping and errors.
 */
#include "engine/audio/AudioSource.h"

#include "support/WorldTest.h"

namespace rivet {
namespace {

class AudioSourceTest : public WorldTest {
protected:
  AudioSourceTest() { source.setClip(findClip("sound/car_gas")); }

  int framesUntilFinished() {
    int frames = 0;
    // The bound makes a source that does not stop give a wrong count instead of hanging the test.
    for (; source.isPlaying() && frames < 10 * length; ++frames)
      runFrames();
    return frames;
  }

  AudioSource& source = addObject("speaker").add<AudioSource>();
  // Rounded up, since a clip that ends within a frame is seen to stop when that frame has run.
  const int length = int(std::ceil(findClip("car_gas")->seconds * kFramesPerSecond));
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTimeWhateverItsVolume) {
  world().time.scale = 0;
  for (const float volume : {1.0f, 0.0f}) {
    source.setVolume(volume);
    source.play();
    EXPECT_EQ(framesUntilFinished(), length);
    EXPECT_EQ(source.position(), 0);
  }
}

TEST_F(AudioSourceTest, GoesOnFromWhereItWasPaused) {
  source.play();
  source.pause();
  runFrames(2 * length);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_GT(source.position(), 0) << "a paused source must not look finished";

  source.play();
  runFrames(10);
  // Playing a source that already plays must not restart it: 10 frames are gone, so length - 10
  // remain.
  source.play();
  EXPECT_EQ(framesUntilFinished(), length - 10);
}

TEST_F(AudioSourceTest, LoopsUntilItsObjectIsSwitchedOff) {
  source.setLoop(true);
  source.play();
  runFrames(3 * length);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LE(source.position(), source.clip()->seconds);

  source.object().setActive(false);
  // Switching the object off stops the source at once, with no frame in between.
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.position(), 0);
}

TEST_F(AudioSourceTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
  source.setClip(findClip("kazoo"));
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(takeErrors(), testing::HasSubstr("kazoo"));
}

} // namespace
} // namespace rivet
