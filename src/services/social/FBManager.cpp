#include "services/social/FBManager.h"

#include "engine/core/World.h"

namespace rivet {

namespace {

struct SocialEvents {
  Event<bool> logged;
};

} // namespace

Event<bool>& FBManager::OnLogged() { return service<SocialEvents>().logged; }

} // namespace rivet
