#pragma once

// The garage's panels on the world map. Each fills its parent, which is part of a canvas, and starts closed.
// They paint their own backdrops and keep the top `kFrameBarHeight` clear: put them behind the frame's top bar.
// The premium shop is the template "pane_premiumShop".

namespace rivet {

class CarSelectNewView;
class MapUIView;
class NewGarageController;
class Object;

inline constexpr float kFrameBarHeight = 84;

CarSelectNewView& buildCarSelectPanel(Object& parent, MapUIView& frame);
NewGarageController& buildGaragePanel(Object& parent, MapUIView& frame);

} // namespace rivet
