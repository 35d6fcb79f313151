#pragma once

#include "race/camera/FollowSystem.h"

namespace rivet {

/// The race's camera.
class CarFollow : public FollowSystem {
public:
  Handle<Object> car;
  Offset offset;
  Zoom zoom;

  /// Null outside a race.
  static CarFollow* instance();

  void StartFollow();
  /// The camera stays where it is.
  void StopFollow() { offset.Enabled = zoom.Enabled = false; }
  void Shake();
  /// For a truck put back into the race above the ground: from this frame until it is near the ground, the view is
  /// wide enough, and low enough, to show the ground that it will land on clear of the controls.
  void FrameDrop();

  /// A window over the start. While it is open the picture draws back and aside, so that the player's truck stands
  /// clear of it, and when it closes the picture comes back; the camera itself, which the race's rules look at,
  /// stays where it is. Where the screen is too narrow for the truck beside the window, the window slides towards
  /// the right edge to make room; it needs a `ui::Box`.
  Handle<Object> startCover;

private:
  struct Framing {
    Vec2 shift;
    float widen = 1;
    /// How far the cover slides to the right, in layout units.
    float slide = 0;
  };

  void onCreate() override;
  void onLateUpdate() override;
  void holdDropInView();
  void frameRivals();
  /// The cover's window with its close button, in pixels.
  Rect coverOnScreen() const;
  /// The framing that shows the truck beside or below the cover, if any does within the streamed part of the track.
  std::optional<Framing> framingBesideCover() const;
  void frameAroundCover();

  /// The camera size that frames the drop, or 0 when no truck is dropping.
  float dropSize_ = 0;
  /// How far the picture has drawn back for the cover, from 0 to 1.
  float framing_ = 0;
  /// The framing beside the cover as it closed, to come back from.
  std::optional<Framing> aside_;
  /// How far the cover has been slid, in layout units.
  float coverSlide_ = 0;
};

} // namespace rivet
