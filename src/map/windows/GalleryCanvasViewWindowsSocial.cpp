/*
 * Shows the login widgets that suit the account, answers a login, and pays fuel for a shared post.
 * FacebookShare starts two things that run side by side: a subscription that waits for the report
 * and pays, and a routine that shows the loading picture for a limited time. They meet only in
 * fbPostState.
 */
#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "app/config/PriceConfig.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "rewards/Fortune.h"
#include "services/social/FBManager.h"

namespace rivet {
namespace {

// Limits the loading picture, not the reward: the subscription outlives it, so a report after 7
// seconds still pays.
constexpr double kLongestPostSeconds = 5;
constexpr int kFuelForSharing = 5;
/// The invitation to log in moves on a stage when this level opens in the first location, and again in the second.
constexpr int kInvitingLevel = 3;
constexpr int kInvitationStages = 2;

} // namespace

void GalleryCanvasViewWindows::showLoginWidgets() {
  const auto& config = PriceConfig::instance().facebook;
  auto& account = progress().facebook();
  const bool known = !account.fb_id().empty();
  fb_rewardText->setText(config.amountPrefix + std::to_string(config.FirstLoginReward));
  fb_rewardText->object().parent()->setActive(!known);
  fb_LoginPanel->setActive(false);
  fb_btnLoginReward->setActive(!known);
  fb_btnLogin->setActive(known);
  // Moves one stage at most per call. Stage 0 looks at pack 1 and stores 1, stage 1 looks at pack
  // 2 and stores 2, and from 2 on nothing changes.
  const int stage = account.fb_newWindow();
  if (!known && stage >= 0 && stage < kInvitationStages &&
      progress().levels().Pack(stage + 1).Level(kInvitingLevel).isOpen)
    account.p_fb_newWindow = stage + 1;
}

void GalleryCanvasViewWindows::onLogged(bool success) {
  if (!success)
    return;
  for (Object* invitation : {fbNewObj, fb_LoginPanel, fb_btnLogin, fb_btnLoginReward})
    invitation->setActive(false);
  (isFirstFbLogin ? fbNewObjConnected : fb_ConnectionSuccess)->setActive(true);
  Fortune::CloseAndDestroy();
}

void GalleryCanvasViewWindows::FbLoginClick() {
  // Only an account with an id gets the plain login button from showLoginWidgets, so this is a
  // return and not a first login.
  if (progress().facebook().fb_id().empty())
    return;
  isFirstFbLogin = false;
  FBManager::LogIn();
}

void GalleryCanvasViewWindows::FacebookShare() {
  // Must come before the routine starts, whose loop ends as soon as the state is no longer
  // Processing.
  fbPostState = FBPostState::Processing;
  // One report pays once, however many shares went unanswered before it.
  FBManager::OnPostComplete().remove(this);
  FBManager::OnPostComplete().add(this, &GalleryCanvasViewWindows::onPostComplete);
  start(waitForPost());
}

Routine GalleryCanvasViewWindows::waitForPost() {
  loadingObj->setActive(true);
  const double deadline = world().time.realNow() + kLongestPostSeconds;
  while (fbPostState == FBPostState::Processing && world().time.realNow() < deadline)
    co_await nextFrame();
  fb_beatFriend->setActive(false);
  loadingObj->setActive(false);
}

void GalleryCanvasViewWindows::onPostComplete(bool success) {
  fbPostState = FBPostState::Ended;
  FBManager::OnPostComplete().remove(this);
  if (!success)
    return;
  fb_beatFriend->setActive(false);
  Audio::Play("fuel");
  GameEnergyLogic::instance().AddFuel(kFuelForSharing);
  // Comes after the fuel is added, so that the save includes it.
  ProgressManager::SaveAll();
}

} // namespace rivet
