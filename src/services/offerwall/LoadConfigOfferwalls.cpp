/*
 * Loads the tasks of all the games and splits them into this game's and the others'. `Init` starts
 * `LoadInfo`, which lowers `init`, waits for the reply, passes it to `read` and raises `init`
 * again whatever the outcome. Readers should therefore wait for the flag and not take it as a sign
 * of success.
 */
#include "services/offerwall/LoadConfigOfferwalls.h"

#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/net/Json.h"
#include "platform/ServiceSettings.h"
#include "services/offerwall/GameKeys.h"

namespace rivet {
namespace {

// Gives nothing when a text is missing or the rewards are not an object, and `read` then refuses
// the whole document. Gaps inside a reward are accepted: the type becomes empty and the value 0.
std::optional<LoadConfigOfferwalls::ConditionsForGame> readTask(const Json& entry) {
  const auto key = entry["idConditiionForBase"].text();
  const auto name = entry["ConditionName"].text();
  const auto title = entry["ConditionTitle"].text();
  const Json& rewards = entry["Revard"];
  if (!key || !name || !title || !rewards.isObject())
    return {};
  LoadConfigOfferwalls::ConditionsForGame task{*key, *name, *title};
  // Each game key gets a list of exactly one reward, so `UIOfferwalls::fill` can take the front
  // one without a check.
  for (const Json& reward : rewards.items())
    task.revards[reward.key()] = {{reward["type"].text().value_or(""), reward["value"].integer().value_or(0)}};
  return task;
}

} // namespace

LoadConfigOfferwalls& LoadConfigOfferwalls::instance() {
  return lastingInstance<LoadConfigOfferwalls>("_LoadConfigOfferwalls");
}

void LoadConfigOfferwalls::Init() {
  // A load still under way is dropped, so its reply cannot arrive on top of the new one.
  stopRoutines();
  start(LoadInfo());
}

Routine LoadConfigOfferwalls::LoadInfo() {
  init = false;
  const WebRequest request = platform::serviceRequest(platform::addressOf(
      platform::serviceSettings().addresses.configuration, "/admin/project/getconfig/11/214/settings.json"));
  WebReply reply;
  co_await fetch(request, reply);
  if (!reply.ok() || !read(reply.body))
    logWarning("load config offerwalls error ====> {}", reply.error);
  init = true;
}

bool LoadConfigOfferwalls::read(std::string_view text) {
  const auto document = Json::parse(text);
  if (!document || !document->isObject())
    return false;
  // Games are gathered here first, so a bad entry late in the document leaves the members
  // untouched.
  std::vector<GameOfferWalls> games;
  for (const Json& entry : document->items()) {
    if (!entry.isArray())
      return false;
    GameOfferWalls& game = games.emplace_back(GameOfferWalls{entry.key()});
    for (const Json& item : entry.items()) {
      auto task = readTask(item);
      if (!task)
        return false;
      game.conditions.push_back(std::move(*task));
    }
  }
  otherGame.clear();
  for (GameOfferWalls& game : games)
    (game.nameGame == ownGameKey() ? currentGame : otherGame.emplace_back()) = std::move(game);
  return true;
}

} // namespace rivet
