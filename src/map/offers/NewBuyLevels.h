#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;
class LevelGalleryModel;

/// What a tap on a locked level offers: its location, or every location.
class NewBuyLevels final : public Component {
public:
  Handle<ui::Button> _btnByuLocation, _btnByuAllLocation, _btnClose;
  Handle<Animator> _animGlobal;
  Handle<ui::Label> _txtCodeLocation, _txtPriceLocation, _txtCodeAll, _txtPriceAll;
  Handle<ui::Label> locationName;
  std::vector<Handle<Object>> locationPictures;

  void Show(int loc);
  void Hide();
  void ByuLoc();
  void ByuAllLoc();

private:
  void onEnable() override;

  Handle<LevelGalleryModel> _levelGalleryModel;
  int location = 1;
};

} // namespace rivet
