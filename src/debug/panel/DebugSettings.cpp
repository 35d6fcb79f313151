/*
 * Fills the settings from a data node, where a setting that is absent keeps its current value.
 */
#include "debug/panel/DebugSettings.h"

#include "app/config/SettingsAsset.h"

namespace rivet::Velbrin::DebugModule {

DebugSettings& DebugSettings::instance() { return settingsAsset<DebugSettings>(); }

void DebugSettings::read(const DataNode& file) {
  file.allowOnly({"editorKeys", "touchesToSwipe"});
  touchesToSwipe = file.get("touchesToSwipe", touchesToSwipe);
  // A list in the file replaces the keys held so far, where pushing alone would add to them.
  if (file.find("editorKeys"))
    editorKeys.clear();
  for (const DataNode& name : file.items("editorKeys")) {
    const auto key = keyNamed(name.as<std::string>());
    if (!key)
      name.fail("is not the name of a key");
    editorKeys.push_back(*key);
  }
}

} // namespace rivet::Velbrin::DebugModule
