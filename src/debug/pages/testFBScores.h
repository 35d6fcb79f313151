#pragma once

#include "engine/core/Component.h"
#include "services/social/FBManager.h"

namespace rivet {

namespace ui {
class RawImage;
}

/// Drives the social network's facade from buttons and logs its answers.
class testFBScores final : public Component {
public:
  Handle<ui::RawImage> rawImage;

  void Init();
  void LogIn() { FBManager::LogIn(); }
  void LoadUserScores() { FBManager::LoadPlayerScores(); }
  void LoadAppScores() { FBManager::LoadAppScores(); }
  void SubmitScore();
  void DeleteScore() { FBManager::DeletePlayerScores(); }
  void LoadImage();
  void OnImageLoaded(const FBManager::Row& row);
  void Post();
  // This platform has no share sheet.
  void Share() {}
  void Share2() {}
  void Share3() {}

private:
  void onCreate() override { FBManager::OnUserImageLoaded().add(this, &testFBScores::OnImageLoaded); }
  void logScores(FBManager::DelUserScoresRequest& event, std::string prefix);

  bool listening_ = false;
};

} // namespace rivet
