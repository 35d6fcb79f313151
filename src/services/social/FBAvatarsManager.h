#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "services/social/FBManager.h"

namespace rivet {

/// Puts the friends' pictures on the world map, each at the level that its owner has reached.
class FBAvatarsManager final : public Component {
public:
  struct FBAvatarHolder {
    /// The level's global number.
    int number = 0;
    /// Carries the picture. Its parent is a child of `AvatarHolder`.
    Handle<Object> go;
    Handle<ui::RawImage> rawImage;
    std::vector<FBManager::Row> users;
    Handle<Object> frameOver;
  };

  enum class AvatarsLoadedState { None, Loading };

  Handle<Object> AvatarHolder;
  /// Its children are named "f" and a level's global number.
  Handle<Object> AvatarFrames;
  std::vector<FBAvatarHolder> avatars;

  /// From a social score to a level's global number.
  static int ConvertToLocalLevel(int score);

private:
  void onEnable() override;
  void onDisable() override;
  void hideAll();
  void takeUsers(bool waitForPictures);
  void add(const FBManager::Row& user);
  void place();
  Routine placeWhenLoaded();

  AvatarsLoadedState ALS = AvatarsLoadedState::None;
};

} // namespace rivet
