#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <map>

namespace rivet::Velbrin::DebugModule::DebugWindows {

class InputHandler;

struct ButtonInfo {
  std::string Name;
  /// Runs before the dialog closes. May be empty.
  Action OnClickEvent;
  int ID = -1;
};

/// The developers' dialogs: one shows at a time and the others wait their turn. A scene load destroys the layer
/// with its dialogs, and ids then start again, so ask `HasWindow` before using a kept one.
class ModalWindow final : public Component {
public:
  static constexpr const char* QuestionDialogPrefab = "DialogBoxPrefab";
  static constexpr const char* ButtonPrefab = "DialogBoxButtonPrefab";

  enum class DialogType { DialogBox, InfoPopUp };

  struct DialogObject {
    DialogType Type = DialogType::DialogBox;
    Handle<rivet::Object> Object;
    /// Of several buttons with one id, the last.
    std::map<int, Handle<ui::Button>> ButtonList;
    std::vector<Action> BackgroundClickActionList;
  };

  static ModalWindow& instance();

  /// Makes a dialog, shows or queues it, and returns its id. Closing does not destroy it.
  int Show(const std::string& question, const std::vector<ButtonInfo>& buttons);
  void Show(int id, bool show);
  bool HasWindow(int id) const { return dialogMap.contains(id); }

  /// The number of columns, from 1 to 9.
  void SetDialogLinesCount(int id, int count);
  /// In place of closing the dialog.
  void SetBackgroundClick(int id, std::vector<Action> actions);
  void EnableButtons(int id, bool enable, const std::vector<int>& buttonIds);
  static void EnableDialogBoxButtons(Object& dialog, bool enable, const std::vector<std::string>& names);
  void renameButton(int id, int buttonId, const std::string& name);
  void MakePartOfDialog(int id, Object& part);

  bool DestroyDialog(int id);
  void DestroyAll();

private:
  static constexpr int kNone = -1;

  void onCreate() override;
  void ForceShow(int id, bool show);
  void leaveQueue(int id);

  Handle<Object> panel;
  int resID = 0;
  Handle<InputHandler> inputHandler;
  std::map<int, DialogObject> dialogMap;
  /// A dialog that was shown from here stays at the head until it closes.
  std::vector<int> queueWindows;
  int activeWindow = kNone;
};

} // namespace rivet::Velbrin::DebugModule::DebugWindows
