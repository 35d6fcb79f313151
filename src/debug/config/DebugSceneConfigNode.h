#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// One document's row. Its button bears the server's date while that copy is the newer one.
class DebugSceneConfigNode final : public Component {
public:
  using Load = std::function<void(const std::string& name)>;

  Handle<ui::Label> nameText, cacheDateText, loadButtonText;
  Handle<ui::Button> loadButton;

  /// Either date may be empty.
  void Init(Load onLoad, std::string name, std::string cacheDate, std::string serverDate);
  const std::string& name() const { return _name; }
  /// The server's copy is now the cached one.
  void markLoaded();

private:
  void showDates();

  std::string _name, _cacheDate, _serverDate;
  Load load;
};

} // namespace rivet
