#pragma once

#include "engine/core/Object.h"
#include "race/track/Location.h"

namespace rivet {

class Camera;
class Renderer;
class ScrollingLayer;
class Terrain;

/// The background of a race. It rides on the camera and is scaled with its zoom, so its own units are those of a
/// view `kViewHeight` high, with the origin in the middle. Its layers stand still and their pictures scroll.
class ParallaxSystem : public Component {
public:
  static constexpr float kViewHeight = 22.5f;

  struct ParallaxPart {
    /// Thousandths of the picture's width for each unit that the camera moves along x.
    Vec2 Speed{};
    /// It must show a picture, the last character of whose name selects the location's own.
    Handle<ScrollingLayer> Parallax;
  };

  struct DecorPart {
    Handle<Object> Decor;
    /// How far it reaches to the right of its origin and, as a negative number, to the left.
    float distanceLeft = 0;
    float distanceRight = 0;
  };

  /// The camera's movement is divided by x, and multiplied by y, to give the decoration's.
  Vec2 DecorSpeed{};
  std::vector<DecorPart> LocationComponent;
  Handle<Object> Planet;
  /// From the front to the back.
  std::vector<ParallaxPart> ParallaxParts;
  /// Behind the layers, and under the decoration.
  Handle<ScrollingLayer> gradient;
  Handle<ScrollingLayer> plain;
  Handle<Camera> mainCamera;
  int location = 1;

  /// Spawns "Parallax" under a camera's object. An unknown location shows the first.
  static void Create(Object& _camera, int _location);

  void Resize();
  void UpdateOffset(bool dirBool);
  void UpdatePos();

private:
  struct Hanging {
    Handle<Object> picture;
    Location::SkyPiece piece;
  };

  void onStart() override;
  void onLateUpdate() override;

  void Create();
  std::string pictureFor(char digit) const;
  void addDecoration();
  void applyColors();
  void moveDecoration();
  void moveSky();
  void spareCoveredPart();
  void hideBehindGround();
  /// The height up to which the decoration hides what is behind it between two x, where its foot lies below
  /// `hidden`; `hidden` where it hides nothing more.
  float decorHides(float fromX, float toX, float hidden) const;

  Handle<Terrain> terrain_;
  std::vector<Hanging> sky_;
  Vec2 lastPosition{};
  float speedX = 0;
  float speedY = 0;
};

} // namespace rivet
