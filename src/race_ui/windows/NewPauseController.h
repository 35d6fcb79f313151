#pragma once

#include "engine/ui/Fwd.h"
#include "race_ui/windows/LevelPostcard.h"

namespace rivet {

class Animator;

/// The pause window: the level, its goals and the three ways on. CanvasWindows binds its buttons.
class NewPauseController final : public Component, public LevelPostcard {
public:
  Handle<Object> _objPauseWindow;
  Handle<ui::Label> LocationText;
  /// Each goal line has a parent of its own.
  Handle<ui::Label> CUPText, STARText;
  Handle<ui::Button> PauseRestert, PauseRestertADS, PauseLevels, Pauseresume;
  /// The lines that take the goals' place in a challenge race: its progress, and its goal.
  Handle<Object> ChalengsPause, ChalengsPause2;
  /// Holds both restart buttons.
  Handle<Object> BgRestart;
  Handle<ui::Label> chalngesssTEXTpause, chalngesssTEXTpause2;
  Handle<Animator> Anim;

  void ShowPause(int location, SerializableClasses::LevelData::Mission data);
  void ShowToDoForPause(const SerializableClasses::LevelData& lData);
  void SetToDoTexts(SerializableClasses::LevelData::Mission mission, int target);
  /// Writes the challenge's progress.
  void CHEACK();

private:
  void setMode(bool challenge);
};

} // namespace rivet
