#pragma once

namespace rivet {
class DataNode;
}

/// The desktop stand-ins' own content, read strictly as at the game's start. A fault throws ContentError with its
/// file and line.
namespace rivet::platform {

/// "config/store.toml": the products that the stand-in store sells.
void readStoreFile(const DataNode& file);
/// "config/gameService.toml": the achievements and leaderboards that the stand-in game service lists.
void readGameServiceFile(const DataNode& file);

} // namespace rivet::platform
