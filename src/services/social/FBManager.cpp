#include "services/social/FBManager.h"

#include "app/ProgressManager.h"
#include "engine/core/World.h"

namespace rivet {

namespace {

struct SocialEvents {
  Event<bool> logged;
  int lastScore = 0;
};

} // namespace

Event<bool>& FBManager::OnLogged() { return service<SocialEvents>().logged; }

int FBManager::GetLastAvailableScore() {
  const int pack = progress().levels().GetLastAvailablePack();
  return pack * 100 + progress().levels().GetLastAvailableLevelInPack(pack);
}

void FBManager::SubmitScore(int score) { service<SocialEvents>().lastScore = score; }

} // namespace rivet
