#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class CarSelectView;

/// The mega pack's offer beside the cards of the scene "CarSelect".
class DiscondForCarSellect final : public Component {
public:
  Handle<Object> discond;
  Handle<ui::Label> Goldcount, Price;
  Handle<ui::Button> Buy;
  Handle<CarSelectView> CSV;

  void BUY();
  void MEGAPACK();

private:
  void onEnable() override;
  void onUpdate() override;
};

} // namespace rivet
