/*
 * Scrolls by moving the content's local position, which is itself the offset. Each frame onUpdate
 * takes one path: while a pointer is held it measures the speed of the drag, with a target it
 * glides there, and otherwise it drifts on the remaining velocity and springs back from the ends.
 * Pressing clears target and velocity, so a finger stops the motion; releasing leaves the velocity
 * to drift, or glides when snap names a resting place.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace rivet::ui {
namespace {

// Speeds are layout units a second; the other factors apply once a frame.
constexpr float kFriction = 0.955f;
constexpr float kFrictionPastEnd = 0.55f;
constexpr float kGlideRate = 0.2f;
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kRestSpeed = 12;
constexpr float kFlyingSpeed = 250;
constexpr float kTopSpeed = 7000;
constexpr float kArrivalDistance = 0.3f;
constexpr float kLongestPull = 160;
constexpr float kWheelStep = 130;
/// How far a fling goes for each unit of its speed.
constexpr float kFlingSeconds = kFrameSeconds / (1 - kFriction);

/// The way that the content moves as the offset grows.
Vec2 forwards(Axis axis) { return axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }

float lengthAlong(Axis axis, Vec2 v) { return std::abs(glm::dot(v, forwards(axis))); }

// Approaches but never reaches kLongestPull: a pull of 160 gives about 53, one of 320 gives 80.
float resisted(float pull) { return pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull); }

} // namespace

float ScrollView::offset() const { return content ? glm::dot(content->localPosition(), forwards(axis)) : 0; }

void ScrollView::setOffset(float offset) {
  target_.reset();
  velocity_ = 0;
  pulledTo_ = lastOffset_ = std::clamp(offset, 0.0f, range());
  moveTo(pulledTo_);
}

void ScrollView::glideTo(float offset) {
  velocity_ = 0;
  target_ = std::clamp(offset, 0.0f, range());
}

float ScrollView::range() const {
  const Vec2 view = spotOf(object()).size;
  return content ? std::max(0.0f, lengthAlong(axis, restingRect(*content, view).size()) - lengthAlong(axis, view)) : 0;
}

bool ScrollView::flying() const { return !pointer_ && std::abs(velocity_) > kFlyingSpeed; }

float ScrollView::wheelStep() const { return kWheelStep; }

void ScrollView::modify(Spot& spot) const { spot.clip = spot.clip.intersected(spot.bounds()); }

// Half the travel's length along the axis means within 60 degrees of it.
bool ScrollView::claimsDrag(Vec2 travel) const { return lengthAlong(axis, travel) >= glm::length(travel) / 2; }

void ScrollView::pressed(const Pointer& pointer) {
  // A second finger is ignored until the first lets go.
  if (pointer_)
    return;
  pointer_ = pointer.id;
  target_.reset();
  velocity_ = 0;
  pulledTo_ = lastOffset_ = offset();
}

void ScrollView::dragged(const Pointer& pointer) {
  if (pointer_ != pointer.id || !pointer.dragging)
    return;
  // The first drag takes the whole way from the press, so the distance before it counted as a drag
  // is not lost.
  const Vec2 travel = dragging_ ? pointer.delta : pointer.position - pointer.pressPosition;
  setDragging(true);
  pulledTo_ += glm::dot(spotOf(object()).pose.unscaled(travel), forwards(axis));
  const float inside = std::clamp(pulledTo_, 0.0f, range());
  // Otherwise the excess would have to be dragged back before the content moved again.
  if (!elastic)
    pulledTo_ = inside;
  moveTo(inside + resisted(pulledTo_ - inside));
}

void ScrollView::released(const Pointer& pointer) {
  if (pointer_ != pointer.id)
    return;
  pointer_.reset();
  if (!inertia || pointer.cancelled)
    velocity_ = 0;
  // kFlingSeconds sums the shrinking steps of the drift, so snap is asked about the place where
  // the fling would end.
  if (const auto rest = snap(offset() + velocity_ * kFlingSeconds))
    glideTo(*rest);
  setDragging(false);
}

bool ScrollView::wheeled(float notches) {
  // Counting from the target lets quick notches add up instead of restarting from a half-finished
  // glide.
  const float wanted = target_.value_or(offset()) - notches * wheelStep();
  if (!pointer_)
    glideTo(snap(wanted).value_or(wanted));
  return true;
}

void ScrollView::onUpdate() {
  if (pointer_) {
    const float speed = (offset() - std::exchange(lastOffset_, offset())) / kFrameSeconds;
    velocity_ = lerpClamped(velocity_, std::clamp(speed, -kTopSpeed, kTopSpeed), kVelocitySmoothing);
  } else if (!target_) {
    drift();
  } else if (std::abs(*target_ - offset()) < kArrivalDistance) {
    setOffset(*target_);
  } else {
    moveTo(lerpClamped(offset(), *target_, kGlideRate));
  }
}

// A glide cut short jumps to its target.
void ScrollView::onDisable() {
  if (target_)
    moveTo(*target_);
  target_.reset();
  velocity_ = 0;
}

void ScrollView::drift() {
  if (velocity_ == 0 && offset() == 0)
    return;
  const float next = offset() + velocity_ * kFrameSeconds;
  const float inside = std::clamp(next, 0.0f, range());
  velocity_ *= next == inside ? kFriction : kFrictionPastEnd;
  if (std::abs(velocity_) < kRestSpeed)
    velocity_ = 0;
  const bool springsBack = elastic && std::abs(next - inside) >= kArrivalDistance;
  // Inside the range next equals inside, so this simply moves on; past an end it closes a fifth of
  // the gap each frame, or stops at the end when not elastic.
  moveTo(springsBack ? lerpClamped(next, inside, kGlideRate) : inside);
}

void ScrollView::moveTo(float offset) {
  if (!content)
    return;
  const Vec2 now = content->localPosition();
  content->setLocalPosition(axis == Axis::Horizontal ? Vec2{-offset, now.y} : Vec2{now.x, offset});
}

void ScrollView::setDragging(bool dragging) {
  if (std::exchange(dragging_, dragging) != dragging)
    onDragging(dragging);
}

int SnapList::indexAt(float offset) const { return int(std::lround(std::clamp(offset, 0.0f, range()) / pitch_)); }

void SnapList::released(const Pointer& pointer) {
  // Read before the base method clears the dragging flag.
  const bool tapped = !dragging() && !pointer.cancelled;
  ScrollView::released(pointer);
  // In a vertical list with a pitch of 100 and an offset of 200, a tap 90 below the middle gives
  // 290, so item 3.
  if (tapped)
    glideToIndex(indexAt(offset() - glm::dot(spotOf(object()).pose.toLocal(pointer.position), forwards(axis))));
}

} // namespace rivet::ui
