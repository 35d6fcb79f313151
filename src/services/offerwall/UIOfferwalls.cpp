/*
 * Fills the offer wall with the tasks of other games that earn something in this one. `onEnable`
 * starts two loads, the tasks from the configuration and the player's states from the server, and
 * `fill` waits until both are there. Each new set of states goes through `refill`, which builds
 * the rows afresh from the pattern row. `rows_` holds the copies so that the next filling can
 * remove them.
 */
#include "services/offerwall/UIOfferwalls.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/offerwall/GameKeys.h"
#include "services/offerwall/Offerwalls.h"
#include "services/offerwall/UIOfferwallsItem.h"

namespace rivet {
namespace {

constexpr const char* kOwnTasks[] = {"condition1", "condition2", "condition3"};

} // namespace

void UIOfferwalls::off() {
  for (const char* task : kOwnTasks)
    Offerwalls::instance().PostScore(_idPlayer, Offerwalls::kNotDone, task);
}

// Builds the task key from the number, so 2 posts "condition2". The keys must match those in
// `kOwnTasks`, or `off` would not reset them.
void UIOfferwalls::on(int id) {
  Offerwalls::instance().PostScore(_idPlayer, Offerwalls::kDone, "condition" + std::to_string(id));
}

void UIOfferwalls::onEnable() {
  _btnCondoffAll->setOnClick(this, &UIOfferwalls::off);
  _btnCond1->setOnClick(this, [this] { on(1); });
  _btnCond2->setOnClick(this, [this] { on(2); });
  _btnCond3->setOnClick(this, [this] { on(3); });
  item->object().setActive(false);

  LoadConfigOfferwalls::instance().Init();
  // The rows may be made from the states of an earlier visit before the new ones arrive.
  Offerwalls::instance().statesRead.add(this, &UIOfferwalls::refill);
  // The request goes out after the listener is added, so the answer cannot be missed.
  Offerwalls::instance().GetScore(_idPlayer);
  refill();
}

void UIOfferwalls::onDisable() {
  // The server object may be gone by now, in which case there is nothing to leave.
  if (Offerwalls* server = current<Offerwalls>())
    server->statesRead.remove(this);
}

void UIOfferwalls::refill() {
  // Two fillings must not wait side by side, or both would go on to add rows.
  stopRoutines();
  start(fill());
}

Routine UIOfferwalls::fill() {
  const LoadConfigOfferwalls& config = LoadConfigOfferwalls::instance();
  while (!config.init || Offerwalls::instance().offerwalls.empty())
    co_await nextFrame();

  // The exchange leaves `rows_` empty, so afterwards it holds only the rows added below.
  for (Object* row : std::exchange(rows_, {})) {
    row->setActive(false);
    row->destroy();
  }
  for (const auto& game : config.otherGame)
    for (const auto& task : game.conditions)
      if (const auto rewards = task.revards.find(ownGameKey()); rewards != task.revards.end())
        addRow(game.nameGame, task, rewards->second.front().value);
  emptyNote->setActive(rows_.empty());
}

void UIOfferwalls::addRow(const std::string& game, const LoadConfigOfferwalls::ConditionsForGame& task, int reward) {
  Object& copy = item->object().copy(*item->object().parent());
  rows_.push_back(copy);
  UIOfferwallsItem& row = *copy.get<UIOfferwallsItem>();
  row.game->setText(game);
  row.titleCondition->setText(task.title);
  row.nameCondition->setText(task.name);
  row.price->setNumber(reward);
  row._game = game;
  row._conditionName = task.idForDb;
  row._idUser = _idPlayer;
  // Both keys must match the server's: for game A and task condition1, the reply
  // "{table:A,condition1:1}" gives 1, which is `kDone`.
  row.showState(Offerwalls::instance().GetConditionResfromTable(game, task.idForDb));
  row.Init();
}

} // namespace rivet
