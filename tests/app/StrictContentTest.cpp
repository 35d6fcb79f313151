/*
 * Checks that the readers of the store, game service and obstacle files refuse mistakes instead of
 * passing over them. Each case changes one piece of a real file, hands the result to its reader
 * and expects an error with the right place and reason. The unchanged files are read as well.
 */
#include "platform/desktop/ContentFiles.h"
#include "race/props/layout/PropKit.h"
#include "support/EditedContent.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using StrictContentTest = WorldTest;

TEST_F(StrictContentTest, TheStandInsAndObstaclesRefuseAMisspeltKeyAndNamesThatDoNotExist) {
  using Reader = void (*)(const DataNode&);
  // A misspelt key is answered with the key that was probably meant, a name that does not exist
  // with its kind and the name. Obstacle sprites are looked up with a number added, so w1_vase9 is
  // reported as w1_vase9_0.
  const struct {
    std::string_view file;
    Reader read;
    std::string_view from, to, reason;
  } cases[] = {
      {"config/store.toml", platform::readStoreFile,
       "currency =", "curency =", "curency: no such key; did you mean currency?"},
      {"config/store.toml", platform::readStoreFile, "price = \"0.99\"", "prize = \"0.99\"",
       "prize: no such key; did you mean price?"},
      {"config/store.toml", platform::readStoreFile, "\"shop_coins_1\"", "\"shop_coins_l\"",
       "no sprite 'shop_coins_l'"},
      {"config/store.toml", platform::readStoreFile, "\"product_coins_1\"", "\"product_coinz_1\"",
       "no text 'product_coinz_1'"},
      {"config/gameService.toml", platform::readGameServiceFile, "[leaderboards]", "[leaderbords]",
       "leaderbords: no such key; did you mean leaderboards?"},
      {"config/gameService.toml", platform::readGameServiceFile, "picture = \"mission_coins\"",
       "pictur = \"mission_coins\"", "pictur: no such key; did you mean picture?"},
      {"config/gameService.toml", platform::readGameServiceFile, "name = \"achievement_hunter\"",
       "name = \"achievement_huntr\"", "no text 'achievement_huntr'"},
      {"config/obstacles.toml", props::readObstacleFile, "scrap = \"w1_brick\"", "scarp = \"w1_brick\"",
       "scarp: no such key; did you mean scrap?"},
      {"config/obstacles.toml", props::readObstacleFile, "block = { health", "block = { helth",
       "helth: no such key; did you mean health?"},
      {"config/obstacles.toml", props::readObstacleFile, "w1_vase1 =", "w1_vase9 =", "no sprite 'w1_vase9_0'"},
      {"config/obstacles.toml", props::readObstacleFile, "\"prop_mine\"", "\"prop_mien\"", "no sprite 'prop_mien_0'"},
      {"config/obstacles.toml", props::readObstacleFile, "emitter = \"gas_leak\"", "emitter = \"gas_leek\"",
       "no emitter 'gas_leek'"},
  };
  for (const auto& [name, read, from, to, reason] : cases) {
    const EditedContent file(name, from, to);
    EXPECT_THAT([&] { read(file.file); }, contentErrorAt(file.where, std::string(reason))) << to;
  }
  // The counterpart to the loop above: a reader that refused everything would pass there but fail
  // here.
  for (const auto& [name, read, from, to, reason] : cases)
    EXPECT_NO_THROW(read(DataNode::load(name))) << name;
}

} // namespace
} // namespace rivet
