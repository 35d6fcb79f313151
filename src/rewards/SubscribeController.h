#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <array>
#include <string>

namespace rivet {

class Animator;
class MapUIView;
class PrizeShow;

/// The follow-us panel: a prize, once, for a visit to each of the studio's three pages.
class SubscribeController final : public Component {
public:
  static constexpr const char* kTemplate = "pane_followUs";

  Handle<Object> _gameObj;
  Handle<Animator> _anim;
  Handle<ui::Button> _btnShow, _btnClose;
  Handle<ui::Button> _btnYouTube, _btnFaceBook, _btnInstagram;
  Handle<Object> _checkYouTube, _checkFaceBook, _checkInstagram;
  Handle<ui::Label> _textPrizeYouTube, _textPrizeFaceBook, _textPrizeInstagram;
  int PrizeYouTube = 0, PrizeFaceBook = 0, PrizeInstagram = 0;
  Handle<MapUIView> _mapUI;
  Handle<PrizeShow> prize;

  /// Puts the panel into the frame, behind its follow-us button.
  static void addTo(MapUIView& frame);

private:
  struct Page;

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;
  std::array<Page, 3> pages();
  void show();
  void close();
  void visit(const Page& page);
  void showFrameButton();
};

} // namespace rivet
