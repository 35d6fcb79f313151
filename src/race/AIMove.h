#pragma once

#include "engine/core/Object.h"

namespace rivet {

class Car2DAIController;
class RaceManager;

/// Lets only the opponents near the camera be physical. The others are switched off and slide along high above the
/// track, until they are near enough to be dropped onto it.
class AIMove : public Component {
public:
  struct AiVisibility {
    /// Switches the opponent off.
    explicit AiVisibility(Car2DAIController& opponent);

    Handle<Object> transform;
    Handle<Car2DAIController> ai;
    bool visible = false;
    /// It has been shown at least once.
    bool actived = false;
    /// From left to right.
    std::vector<Handle<Object>> wheels;
  };

  /// Where hidden opponents wait.
  static constexpr float kParkingHeight = 100;

  /// A race scene whose opponents lie in wait, unseen, and first show themselves from behind.
  static bool isAmbush(std::string_view scene);

  /// Opponents nearer to the camera than this are shown.
  float distance() const { return distanceToActivate; }
  /// How far from the camera a shown opponent may be before it is hidden again. The ground must be there.
  float farthestShown() const;
  /// The opponents on the track now.
  std::vector<const Object*> shown() const;
  /// The largest camera size at which an opponent is shown beyond the edge of the screen, so that none pops in.
  /// Never below the race's first camera size, at any shape of window.
  float widestView(float aspect) const;

private:
  void onStart() override;
  void onUpdate() override;

  /// How far from the truck an opponent is shown: half the widest view and a clearance.
  float reach(float aspect) const;

  Routine waitForCar();
  void dropDead();
  void showOrHide(AiVisibility& opponent);
  void releaseAtStart();
  /// It stays hidden where there is no ground to stand on.
  void OnVisible(AiVisibility& opponent);
  void OnInvisible(AiVisibility& opponent);
  void InvisibleMove(const AiVisibility& opponent) const;
  static void SetCarPhysics(const AiVisibility& opponent, bool enable);
  /// Negative behind the camera.
  float lead(const AiVisibility& opponent) const { return opponent.transform->position().x - followerPosition.x; }

  Event<Object*> ExitTarget;
  Event<Object*> EnterTarget;
  /// The camera's object.
  Handle<Object> mainCar;
  float distanceToActivate = 0;
  Vec2 followerPosition{};
  std::vector<AiVisibility> aiCars;
  Handle<RaceManager> raceMgr;
  bool raceIsStarted = false;
  /// The opponents lie in wait, and first show themselves from behind.
  bool isBonusLevel = false;
  bool inited = false;
  float firstCameraSize_ = 0;
};

} // namespace rivet
