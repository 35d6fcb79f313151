#pragma once

#include "engine/core/Object.h"

namespace rivet {

class Camera;
class CameraShake;

/// The base of a camera that follows a truck, with the two rules that it can use.
class FollowSystem : public Component {
public:
  struct Values {
    /// Above this the truck is fast. It is slow again from three below it.
    float ActivateSpeed = 13;
    /// Higher than this over the ground it is in the air.
    float JumpHeight = 7;
    float targetX = 0;
    /// It must carry a physics body.
    Handle<Object> player;
    Handle<Camera> MainCamera;

    /// The truck's speed, whichever way it goes.
    float SpeedX() const;
    bool JumpProcessing() const;

  protected:
    bool fast() const { return SpeedX() > ActivateSpeed; }
    bool slow() const { return SpeedX() < ActivateSpeed - 3; }
  };

  /// Widens the view for a fast or flying truck.
  struct Zoom : Values {
    float CameraMoveSpeedZoom = 3;
    float ZoomOnSpeed = 14;
    bool Enabled = false;
    /// The camera size aimed at on a screen of 4:3 or wider.
    float currentZoom = 0;
    /// The size needed to show a rival far below the player over the thumb buttons, which may be wider than the
    /// opponents' cap; 0 when no rival needs it.
    float rivalSize = 0;

    void Start(Object& _player, Camera& _mainCam);
    void ZoomTool();
    /// The camera size aimed at on this screen: a narrower one than 4:3 sees as much across, and more.
    float aimedSize() const;
  };

  /// Looks ahead of a fast truck, and keeps it within a band of the screen's height.
  struct Offset : Values {
    /// Where a fast truck sits: this share of the way from the left edge to the middle.
    float xOffsetMax = 0.7f;
    /// The band, as shares of the height from the bottom.
    float MinYDistance = 0.35f;
    float MaxYDistance = 0.6f;
    /// Above MaxYDistance while a truck drops back into the race, so that the ground under it stays in view; 0 else.
    float dropTop = 0;
    float xOffset = 0;
    /// Where the band alone puts the camera.
    float yOffset = 0;
    /// How far below that the camera is, to show the rivals near the player over the thumb buttons.
    float sink = 0;
    bool Enabled = false;

    void Start(Object& _player, Camera& _mainCam);
    void OffsetTool();
    /// The camera size at which the sink shows the rivals near the player over the thumb buttons, wheels and all,
    /// the player's truck standing no higher than it may; no more than `widest`. A rival too far below for even that
    /// to lift it half clear is left to pass out of the bottom of the view.
    float sizeForRival(float widest) const;

  private:
    /// How much farther below the player a rival will be in a moment, if it is in the air and falls faster than the
    /// player: the view widens and sinks at its own pace, and would keep such a rival behind the buttons until it
    /// caught up. One on the ground is taken where it is.
    float fallAhead(const Object& rival) const;
    /// How far the camera must sink to show the lowest rival in view over the thumb buttons.
    float sinkForRivals(Vec2 truck, Vec2 viewSize) const;
  };

  Handle<CameraShake> shake;

protected:
  void onStart() override;
};

} // namespace rivet
