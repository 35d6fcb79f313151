#include "debug/GameCheats.h"

#include "app/Singleton.h"

namespace rivet {

void GameCheats::Create() { sceneInstance<GameCheats>("_cheats"); }

} // namespace rivet
