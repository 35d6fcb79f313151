/*
 * Keeps a row's two dates and sets its labels and button from them, so that an empty server date
 * is what disables loading.
 */
#include "debug/config/DebugSceneConfigNode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace rivet {

void DebugSceneConfigNode::Init(Load onLoad, std::string name, std::string cacheDate, std::string serverDate) {
  load = std::move(onLoad);
  _name = std::move(name);
  _cacheDate = std::move(cacheDate);
  _serverDate = std::move(serverDate);
  nameText->setText(_name);
  showDates();
  loadButton->setOnClick(this, [this] { load(_name); });
}

// Emptying the server's date also disables the button; with none to move, the cached date stays.
void DebugSceneConfigNode::markLoaded() {
  if (!_serverDate.empty())
    _cacheDate = std::exchange(_serverDate, {});
  showDates();
}

void DebugSceneConfigNode::showDates() {
  cacheDateText->setText(_cacheDate);
  loadButtonText->setText(_serverDate);
  loadButton->setInteractable(!_serverDate.empty());
}

} // namespace rivet
