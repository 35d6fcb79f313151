#pragma once

#include "debug/config/DebugConfig.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class DebugSceneConfigNode;
class DebugSceneModel;

/// The screen on which newer configuration documents are fetched into the cache.
class DebugSceneView final : public Component {
public:
  static constexpr float kRowHeight = 47;

  Handle<DebugSceneModel> model;
  Handle<ui::Button> backButton, loadAllButton, clearButton;
  Handle<ui::Toggle> toggle;
  /// Covers the screen while work runs.
  Handle<Object> loader;
  Handle<DebugSceneConfigNode> configNodeView;
  Handle<Object> rectScroll;
  /// What went wrong last, or that there is nothing to list.
  Handle<ui::Label> message;

  void LoadFromServer(const std::string& name);

private:
  void onStart() override;
  void buildRows();
  void clearCache();
  Routine loadAll();

  DebugConfig config;
  std::vector<Handle<DebugSceneConfigNode>> allNodes;
};

} // namespace rivet
