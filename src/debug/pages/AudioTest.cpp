/*
 * Draws sound controls in immediate mode and passes presses straight to Audio. The one state kept
 * here is the id of the effect started by the first button, which decides whether that button
 * plays or stops.
 */
#include "debug/pages/AudioTest.h"

#include "app/Audio.h"
#include "engine/core/World.h"
#include "engine/immediate/Immediate.h"

namespace rivet {
namespace {

bool button(float x, float y, const std::string& caption) {
  return immediate::button(immediate::area(x, y, 150, 75), caption);
}

} // namespace

const std::string& AudioPage::randomName() const {
  // The upper bound is exclusive, so the size itself is never drawn. An empty list makes at()
  // throw.
  return fileNames.at(std::size_t(world().random.integer(0, int(fileNames.size()))));
}

void AudioPage::showButtons() {
  if (button(10, 10, id.empty() ? "Play random sound" : "Stop " + id)) {
    if (id.empty())
      id = Audio::Play(randomName()).value_or("");
    else
      Audio::Stop(std::exchange(id, {}));
  }
  if (button(180, 10, "PlayAsync random sound"))
    Audio::PlayAsync(randomName());
  if (button(10, 100, "Stop all sounds")) {
    // Forgets the stopped effect, so that the first button offers to play again.
    Audio::StopAll();
    id.clear();
  }
  if (button(10, 200, Audio::paused() ? "Resume all sounds" : "Pause all sounds"))
    Audio::paused() ? Audio::Resume() : Audio::Pause();

  if (button(350, 10, "PlayBackgroundMusic"))
    Audio::PlayBackgroundMusic(musicName());
  if (button(350, 100, "StopBackgroundMusic"))
    Audio::StopBackgroundMusic();
  if (button(350, 200, Audio::pausedBackground() ? "ResumeBackground" : "PauseBackgoundMusic"))
    Audio::pausedBackground() ? Audio::ResumeBackgroundMusic() : Audio::PauseBackgroundMusic();
}

void AudioTest::onStart() {
  if (backGroundName.empty())
    backGroundName = "YOUR_BACKGROUND_SOUND_NAME";
  if (fileNames.empty())
    fileNames = {"YOUR_SOUND_NAME_1", "YOUR_SOUND_NAME_2"};
}

} // namespace rivet
