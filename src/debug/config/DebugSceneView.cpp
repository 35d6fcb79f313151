/*
 * Lists the documents worth loading, one row each, and loads them singly or in turn. `onStart`
 * asks for both lists and `buildRows` copies the pattern row for each pair; a row's click leads to
 * `LoadFromServer`. The loader is both the cover and the sign of running work, on which `loadAll`
 * waits.
 */
#include "debug/config/DebugSceneView.h"

#include "app/config/ConfigSettings.h"
#include "debug/config/DebugSceneConfigNode.h"
#include "debug/config/DebugSceneModel.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"

namespace rivet {

void DebugSceneView::onStart() {
  toggle->setOn(ConfigSettings::instance().useCache);
  toggle->onChanged.add([](bool on) { ConfigSettings::instance().useCache = on; });
  backButton->onClick.add(this, [this] { model->object().destroy(); });
  loadAllButton->onClick.add(this, [this] { start(loadAll()); });
  clearButton->onClick.add(this, &DebugSceneView::clearCache);

  configNodeView->object().setActive(false);
  // Shown before the request, because `Init` may answer at once and its callback hides it.
  loader->setActive(true);
  config.Init([this](bool listed) {
    buildRows();
    message->setText(listed && allNodes.empty() ? "The server has nothing newer." : config.lastError());
    loader->setActive(false);
  });
}

void DebugSceneView::buildRows() {
  const Object& pattern = configNodeView->object();
  for (const auto& [name, server, local] : config.GetAvailableConfigs()) {
    Object& row = pattern.copy(*pattern.parent());
    row.name = name;
    row.setLocalPosition(pattern.localPosition() - Vec2{0, kRowHeight * float(allNodes.size())});
    auto& node = *row.get<DebugSceneConfigNode>();
    node.Init(std::bind_front(&DebugSceneView::LoadFromServer, this), name, local.cached ? local.ToString() : "",
              server.lastModified > local.lastModified ? server.ToString() : "");
    // A disabled button would not stop `loadAll`, which calls `onClick` itself, so an older server
    // copy loses its handler too.
    if (server.lastModified < local.lastModified)
      node.loadButton->onClick.clear();
    allNodes.push_back(node);
  }
  rectScroll->get<ui::Box>()->place = ui::topBand(0, kRowHeight * float(allNodes.size()));
}

void DebugSceneView::LoadFromServer(const std::string& name) {
  loader->setActive(true);
  message->setText({});
  config.UpdateFile(name, [this, name](bool loaded) {
    loader->setActive(false);
    message->setText(config.lastError());
    for (DebugSceneConfigNode* node : allNodes)
      if (loaded && node->name() == name)
        node->markLoaded();
  });
}

Routine DebugSceneView::loadAll() {
  std::string lastFailure;
  message->setText({});
  for (const Handle<DebugSceneConfigNode>& node : allNodes) {
    // The click raises the loader before it returns, and the answer lowers it, so one download
    // runs at a time. A click also clears the message, hence the copy kept of the last failure.
    node->loadButton->onClick();
    while (loader->active())
      co_await nextFrame();
    if (!message->text().empty())
      lastFailure = message->text();
  }
  message->setText(lastFailure);
}

void DebugSceneView::clearCache() {
  loader->setActive(true);
  DebugConfig::ClearCache();
  scenes().load(scenes().mainName());
}

} // namespace rivet
