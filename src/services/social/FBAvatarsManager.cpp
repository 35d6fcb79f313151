/*
 * Sorts the social users into the map's level holders and shows their pictures there. While
 * enabled it listens to the log-in, score and picture events; these lead to `takeUsers` and `add`,
 * which file each user under a level, and then to `place`, which draws the holders. Users without
 * a picture are requested first and come back through the picture event. A failed score request or
 * a log-out hides everything.
 */
#include "services/social/FBAvatarsManager.h"

#include "app/Tables.h"
#include "engine/core/Object.h"
#include "race_ui/AnimatedRawImage.h"
#include "services/social/FBUserScore.h"

namespace rivet {
namespace {

void showAvatar(const FBAvatarsManager::FBAvatarHolder& holder, bool shown) {
  for (Object* part : {holder.go.get(), holder.go->parent(), holder.frameOver.get()})
    if (part)
      part->setActive(shown);
}

} // namespace

// Scores above 100 read as 100 x location + level, and each location after the first shifts the
// result by `kBossLevel`. So 101 gives 1, and 203 gives 102 % 100 + 1 = 3, plus 102 / 100 = 1
// times `kBossLevel`.
int FBAvatarsManager::ConvertToLocalLevel(int score) {
  return score > 100 ? (score - 101) % 100 + 1 + (score - 101) / 100 * kBossLevel : score - kBossLevel;
}

void FBAvatarsManager::onEnable() {
  FBManager::OnUserImageLoaded().add(this, &FBAvatarsManager::add);
  FBManager::OnLogged().add(this, [this](bool isLogged) { isLogged ? takeUsers(true) : hideAll(); });
  const auto onScores = [this](bool waitForPictures) {
    return [this, waitForPictures](bool success) {
      if (!success)
        return hideAll();
      takeUsers(waitForPictures);
      place();
    };
  };
  FBManager::OnAppScoresLoaded().add(this, onScores(true));
  FBManager::OnUserScoresLoaded().add(this, onScores(false));
  hideAll();
}

void FBAvatarsManager::onDisable() {
  FBManager::OnUserImageLoaded().remove(this);
  FBManager::OnLogged().remove(this);
  FBManager::OnAppScoresLoaded().remove(this);
  FBManager::OnUserScoresLoaded().remove(this);
  // While this says `Loading`, `placeWhenLoaded` returns at once, so the next enabling has to
  // start from `None`.
  ALS = AvatarsLoadedState::None;
}

void FBAvatarsManager::hideAll() {
  for (const auto& child : AvatarHolder->children())
    child->setActive(false);
  // The root stays active, since its children could not show under a hidden one. The holders keep
  // their users, so a later `place` can bring them back.
  AvatarHolder->setActive(true);
  for (FBAvatarHolder& holder : avatars) {
    holder.frameOver = AvatarFrames->child("f" + std::to_string(holder.number));
    if (holder.frameOver)
      holder.frameOver->setActive(false);
  }
}

void FBAvatarsManager::takeUsers(bool waitForPictures) {
  for (const FBManager::Row& user : FBManager::users()) {
    if (user->image) {
      add(user);
      continue;
    }
    user->LoadImage();
    if (waitForPictures)
      start(placeWhenLoaded());
  }
}

void FBAvatarsManager::add(const FBManager::Row& user) {
  for (FBAvatarHolder& holder : avatars) {
    // The user leaves every holder before joining the matching one, so a changed score moves the
    // picture and a repeated event does not double it.
    std::erase_if(holder.users, [&user](const FBManager::Row& other) { return other->UserID == user->UserID; });
    if (holder.number == ConvertToLocalLevel(user->Score))
      holder.users.push_back(user);
    else if (holder.users.empty())
      showAvatar(holder, false);
  }
  place();
}

void FBAvatarsManager::place() {
  // Draws nothing until each user with a score has a picture, which also makes the dereference
  // below valid for them. A score of 0 holds nobody up.
  if (std::ranges::any_of(FBManager::users(), [](const auto& user) { return user->Score != 0 && !user->image; }))
    return;
  for (const FBAvatarHolder& holder : avatars) {
    // Runs before the test for users, so that a holder which has lost its last one drops its old
    // animation too.
    AnimatedRawImage::Delete(*holder.go);
    if (holder.users.empty())
      continue;
    std::vector<Bitmap> pictures;
    for (const FBManager::Row& user : holder.users)
      pictures.push_back(*user->image);
    holder.go->setLocalPosition({});
    showAvatar(holder, true);
    AnimatedRawImage::SetAnimatedTextures(*holder.go, std::move(pictures));
  }
}

Routine FBAvatarsManager::placeWhenLoaded() {
  // `takeUsers` starts this once per missing picture; the first call waits for all of them and the
  // others end here.
  if (std::exchange(ALS, AvatarsLoadedState::Loading) == AvatarsLoadedState::Loading)
    co_return;
  while (std::ranges::count(FBManager::users(), nullptr, &FBUserScore::image) > 0)
    co_await nextFrame();
  ALS = AvatarsLoadedState::None;
  place();
}

} // namespace rivet
