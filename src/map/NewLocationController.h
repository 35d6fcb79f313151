#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;
class GalleryCanvasView;

/// The pane that lists the six locations with what has been won in each, and takes the map to one.
class NewLocationController final : public Component {
public:
  struct LocationInfo {
    bool isOpen = false;
    int maxStars = 0;
    int currentStars = 0;
    int maxCups = 0;
    int currentCup = 0;
    int progress = 0; ///< Per cent.

    static LocationInfo of(int location);
  };

  struct LocationView {
    std::vector<Handle<Object>> _objsOpen, _objsClose;
    /// The notice that a tap on a closed location shows.
    Handle<Object> _objClose;
    Handle<ui::Label> _txtLocationName, _txtStarstext, _txtCupText, _txtProgressText;
    Handle<ui::Image> progressBar;
    Handle<ui::Button> _btn;

    void show(int location, const LocationInfo& info) const;
  };

  /// Location n is entry n - 1 of both.
  std::vector<LocationInfo> LocationsInfo;
  std::vector<LocationView> LocationsView;
  Handle<Animator> Global;

  void Show();
  void Hide();
  void ResetInfo();
  /// By index.
  void SelectLocation(int p);
  static void hideTint();

private:
  void onEnable() override;
  void onUpdate() override;

  Handle<GalleryCanvasView> _galleryCanvasView;
};

} // namespace rivet
