/*
 * Sets both volumes to 1 and reads the sound names at the start, then each frame draws the sound
 * buttons, or a notice while there are none.
 */
#include "debug/examples/AudioManagerExample.h"

#include "engine/immediate/Immediate.h"

namespace rivet {

void AudioManagerExample::onStart() {
  SetMusicVolume(1);
  SetSoundVolume(1);
  fileNames = VLBN::AudioManager::instance().soundNames();
}

void AudioManagerExample::onUpdate() {
  if (fileNames.empty())
    return immediate::label(immediate::area(10, 10, 250, 250),
                            R"(No audio files found. Please add some "*.wav" or "*.mp3" files to the project.)");
  showButtons();
}

} // namespace rivet
