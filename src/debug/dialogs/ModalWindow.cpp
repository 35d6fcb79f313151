/*
 * Shows one dialog at a time over a shared panel that dims the screen and takes background clicks.
 * Dialogs live in `dialogMap` by id; showing one while the panel is up puts its id in
 * `queueWindows`, and closing the active one brings up the head of the queue. `ForceShow` keeps
 * the panel, the dialogs and `activeWindow` in step. Methods that look an id up with `at` throw
 * when it is unknown.
 */
#include "debug/dialogs/ModalWindow.h"

#include "app/Singleton.h"
#include "debug/dialogs/InputHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/Kit.h"

namespace rivet::Velbrin::DebugModule::DebugWindows {
namespace {

constexpr int kCanvasOrder = 1000;
constexpr int kMostLines = 9;

void setCaption(ui::Button& button, const std::string& name) {
  button.object().name = name;
  button.label->setText(name);
}

} // namespace

ModalWindow& ModalWindow::instance() { return sceneInstance<ModalWindow>("Canvas Debug"); }

void ModalWindow::onCreate() {
  object().add<ui::Canvas>(kCanvasOrder);
  panel = ui::image(object(), "Panel", ui::stretch(), {}, kBlack.withAlpha(0.5f)).object();
  panel->setActive(false);
  inputHandler = panel->add<InputHandler>();
}

int ModalWindow::Show(const std::string& question, const std::vector<ButtonInfo>& buttons) {
  const int id = ++resID;
  const Action close = [this, id] { Show(id, false); };
  DialogObject& dialog = dialogMap[id];
  dialog.BackgroundClickActionList = {close};
  dialog.Object = &spawnRequired(QuestionDialogPrefab, panel);
  dialog.Object->name = "QuestionDialog";
  // Hidden until its turn, since the `Show` below may only queue it.
  dialog.Object->setActive(false);
  dialog.Object->child("QuestionText")->get<ui::Label>()->setText(question);

  for (const ButtonInfo& info : buttons) {
    auto& button = *spawnRequired(ButtonPrefab, dialog.Object->child("ButtonPanel")).findInChildren<ui::Button>();
    setCaption(button, info.Name);
    button.action = info.OnClickEvent;
    button.onClick.add(this, close);
    dialog.ButtonList[info.ID] = button;
  }
  Show(id, true);
  return id;
}

// With 1 showing and 2 and 3 queued, closing 1 shows 2, which stays at the head; closing 2 removes
// it and shows 3. Closing 3 while it waits only takes it out of the queue.
void ModalWindow::Show(int id, bool show) {
  if (show)
    return panel->active() ? queueWindows.push_back(id) : ForceShow(id, true);
  leaveQueue(id);
  if (id != activeWindow)
    return;
  // The panel has to be down before the next `Show`, which would otherwise queue that id again.
  ForceShow(id, false);
  if (!queueWindows.empty())
    Show(queueWindows.front(), true);
}

void ModalWindow::leaveQueue(int id) {
  if (const auto entry = std::ranges::find(queueWindows, id); entry != queueWindows.end())
    queueWindows.erase(entry);
}

void ModalWindow::ForceShow(int id, bool show) {
  activeWindow = show ? id : kNone;
  inputHandler->SetPointerUpAction([this, id] {
    // A copy of the list, because an action may replace it or destroy the dialog during the loop.
    for (const Action& action : std::vector(dialogMap.at(id).BackgroundClickActionList))
      action();
  });
  panel->setActive(show);
  for (const auto& [otherId, dialog] : dialogMap)
    if (dialog.Object)
      dialog.Object->setActive(show && otherId == id);
  if (!dialogMap.at(id).Object)
    logError("Can't find dialog with id: {}", id);
}

void ModalWindow::SetDialogLinesCount(int id, int count) {
  const Object* dialog = dialogMap.at(id).Object;
  if (!dialog)
    return logInfo("can't find dialog with id:{}", id);
  dialog->child("ButtonPanel")->get<ui::Layout>()->columns = std::clamp(count, 1, kMostLines);
  logInfo("find dialog with id:{} and set lines count to {}", id, count);
}

// The list is read at the click, so this also changes a dialog already showing. An empty list
// makes the background do nothing.
void ModalWindow::SetBackgroundClick(int id, std::vector<Action> actions) {
  dialogMap.at(id).BackgroundClickActionList = std::move(actions);
}

void ModalWindow::EnableButtons(int id, bool enable, const std::vector<int>& buttonIds) {
  for (const auto& [buttonId, button] : dialogMap.at(id).ButtonList)
    if (std::ranges::count(buttonIds, buttonId))
      button->setInteractable(enable);
}

void ModalWindow::EnableDialogBoxButtons(Object& dialog, bool enable, const std::vector<std::string>& names) {
  for (ui::Button* button : dialog.child("ButtonPanel")->findAllInChildren<ui::Button>())
    if (std::ranges::count(names, button->object().name))
      button->setInteractable(enable);
}

// The object is renamed with the caption, so `EnableDialogBoxButtons` then finds the button by its
// new name only.
void ModalWindow::renameButton(int id, int buttonId, const std::string& name) {
  setCaption(*dialogMap.at(id).ButtonList.at(buttonId), name);
}

void ModalWindow::MakePartOfDialog(int id, Object& part) { part.setParent(dialogMap.at(id).Object, Keep::LocalPose); }

bool ModalWindow::DestroyDialog(int id) {
  if (!HasWindow(id)) {
    logError("Can't find dialog ID: {}", id);
    return false;
  }
  // Left showing or waiting, it would block the screen with nothing to close.
  std::erase(queueWindows, id);
  // Must come before `extract`, because `ForceShow` still looks the id up.
  Show(id, false);
  if (Object* dialog = dialogMap.extract(id).mapped().Object)
    dialog->destroy();
  return true;
}

void ModalWindow::DestroyAll() {
  while (!dialogMap.empty())
    DestroyDialog(dialogMap.begin()->first);
}

} // namespace rivet::Velbrin::DebugModule::DebugWindows
