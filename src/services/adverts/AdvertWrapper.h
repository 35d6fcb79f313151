#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The one way to an advert. Features ask for videos through `GameManager::ShowOstrelleVideo`.
/// Only the latest request is answered.
class AdvertWrapper final : public Component {
public:
  using OnVideo = std::function<void(bool)>;

  static AdvertWrapper& instance();
  /// The providers are set up by their own wrappers.
  void Init() const {}

  bool requestIsInProgress = false;
  bool AdvertRevive = false;

  /// `oldString` is the placement. A video watched to its end calls `onVideoSucess` with true, and one closed early
  /// calls nothing. When there is none, the no-video popup opens and `onNoVideo` runs.
  void ShowOstrelleVideo(bool oldBool, const std::string& oldString, OnVideo onVideoSucess, Action onNoVideo,
                         const Action& onNoVideoSkip = {});
  /// A video has been asked for, and has not yet paid, failed or been closed.
  bool videoPending() const { return videoPending_; }
  /// `act` runs when the interstitial closes, or at once when there is none.
  void ShowInterstitial(const Action& act);

  void HideLoader();
  /// Shows the loader, bringing it in on a scene's first request, and runs `call` once it has been drawn.
  Routine StartLoader(Action call, float timeout = 0);
  /// Brings in the scene "Loader", unless it is there, and keeps its overlay.
  Routine StartLoader();
  /// Gives up on the request after ten seconds.
  Routine WaitForAdvertResponse();
  static Routine wait(OnVideo onVideoSucess, bool b);
  static void OstrelleVideoIsNotAvailable(const Action& onNoVideo);

private:
  void answerNoVideo();
  void endWithoutReward();

  Handle<Object> loader;
  Action pOnNoVideoAction;
  bool videoPending_ = false;
};

} // namespace rivet
