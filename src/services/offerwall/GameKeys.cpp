/*
 * Translates between a game's bundle and its key by searching one fixed table in either direction.
 * `ownGameKey` puts this program's own bundle through the same search.
 */
#include "services/offerwall/GameKeys.h"

#include "platform/ServiceSettings.h"

#include <algorithm>

namespace rivet {
namespace {

struct Game {
  std::string_view bundle;
  std::string_view key;
};

// Bundles and keys must each stay unique, since a search stops at the first match.
constexpr Game kGames[] = {{"com.rivetmaw.game", "QRX"},
                           {"com.rivetmaw.skybarge", "SKYBARGE"},
                           {"com.rivetmaw.deepdrill", "DEEPDRILL"},
                           {"com.rivetmaw.tinknight", "TINKNIGHT"},
                           {"com.example.bogboats", "BOGBOATS"}};

} // namespace

std::string gameKeyOf(std::string_view bundle) {
  // No match gives the end of the table, which must not be read.
  const Game* game = std::ranges::find(kGames, bundle, &Game::bundle);
  return std::string(game == std::end(kGames) ? "" : game->key);
}

std::string bundleOf(std::string_view gameKey) {
  const Game* game = std::ranges::find(kGames, gameKey, &Game::key);
  return std::string(game == std::end(kGames) ? "" : game->bundle);
}

std::string ownGameKey() { return gameKeyOf(platform::serviceSettings().identity.bundle); }

} // namespace rivet
