#pragma once

#include "app/GameManagerBase.h"

namespace rivet {

/// Outlives every scene. Each screen announces itself by entering a state, which sets the music and the pause and
/// saves all progress. Any state may follow any other.
class GameManager final : public GameManagerBase {
public:
  enum class gameState {
    None,
    MainPreloader,
    Menu,
    Levels,
    CarSelect,
    Shop,
    ToDoList,
    Pause,
    Race,
    StartCounting,
    Finish,
    PrevState, ///< Returns to the state before the current one.
  };

  static GameManager& instance();

  gameState currentState = gameState::None;
  gameState previousState() const { return previousState_; }
  void OnStateChange(gameState gs);
  void LoadLevel(const std::string& _nextLevel, bool showPreloader) override;

  /// The one way to ask for a rewarded video. `onVideoSucses` gets true after the reward, false once the no-video
  /// popup has opened, and nothing when the player leaves early. `onVideoNoVideo` runs when that popup is closed.
  static void ShowOstrelleVideo(const std::string& location, bool showNoVideo, std::function<void(bool)> onVideoSucses,
                                Action onVideoNoVideo = {});

  /// Silences the game for an advert, a second of real time from now.
  static void PauseAudio();
  /// Also calls off a pause that is still to come.
  static void ResumeAudio();

  /// Counts real time. With no seconds to wait the action runs at once.
  static Routine waitAndCall(float seconds, Action action);

  void OnAvailableSaveFound();
  void OnFBLogginIn(bool isLogged);

private:
  void onCreate() override;
  void onStart() override;
  void applyState();
  Routine offerCloudSaveOnMap();

  gameState previousState_ = gameState::None;
  RunningRoutine audioPause_;
};

/// The member's name, such as "Race".
std::string_view stateName(GameManager::gameState state);

} // namespace rivet
