/*
 * Switches the level's objects on and off as a window moves along with the followed object.
 * Registration measures an object, lists it and switches it off. `StartActivation` then sorts the
 * list and deals it out to the left stack, the active entries and the right stack, so it has to
 * come after the registrations. From then on each update checks the active entries and takes
 * newcomers from the tops of the stacks, which relies on the nearest entry lying on top.
 */
#include "race/ObjectsActivator.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "race/AIMove.h"

namespace rivet {
namespace {

using Entries = std::vector<ObjectsActivator::TObject>;

/// Moves entries off the top of a stack while they pass the test. One whose object is gone is dropped.
template <class Test> void moveWhile(Entries& stack, Entries& to, Test passes) {
  // Stops at the first entry that fails, so the rest of a long stack costs nothing.
  for (; !stack.empty() && (!stack.back().transform || passes(stack.back())); stack.pop_back())
    if (stack.back().transform)
      to.push_back(stack.back());
}

/// Puts an entry that has left the window on a stack that runs from the farthest, by `order` of `edge`, to the
/// nearest on top.
template <class Edge, class Order>
void putBack(Entries& stack, const ObjectsActivator::TObject& entry, Edge edge, Order order) {
  const auto at = [edge](const ObjectsActivator::TObject& listed) { return std::invoke(edge, listed); };
  if (stack.empty() || !stack.back().transform || !order(at(entry), at(stack.back())))
    return stack.push_back(entry);
  // Several left at once, as when the window shrinks or jumps: the first to leave is not always the farthest.
  std::erase_if(stack, [](const ObjectsActivator::TObject& listed) { return !listed.transform; });
  // With right edges 10, 20 and 40 on the left stack, an entry at 30 goes in just below the 40.
  stack.insert(std::ranges::upper_bound(stack, at(entry), order, at), entry);
}

bool holdsLooseSprites(const Object* parent) {
  if (!parent)
    return true;
  std::string name = parent->name;
  // `std::tolower` is undefined for negative values, hence the unsigned letter.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
  return name.find("objects") != std::string::npos;
}

} // namespace

ObjectsActivator::TObject::TObject(Object& object) : transform(object) { CountSize(); }

// For bounds from 2 to 10 and an object at 4, `size` is 4 and `ds` is -2, so `center()` gives 6
// and the edges come out as 2 and 10 again.
void ObjectsActivator::TObject::CountSize() {
  const Rect bounds = boundsOfTree(*transform);
  size = bounds.size().x / 2;
  ds = transform->position().x - bounds.centre().x;
}

ObjectsActivator* ObjectsActivator::activator() { return current<ObjectsActivator>(); }

ObjectsActivator& ObjectsActivator::Create(Object& followTransform, float distance) {
  const Handle<Camera> camera = Camera::main();
  auto& created = camera->object().add<ObjectsActivator>();
  created.followTransform = followTransform;
  created.distanceToActivate = distance;
  created.mainCamera = camera;
  current<ObjectsActivator>() = created;
  return created;
}

float ObjectsActivator::distance() const {
  // The added 1 is the half view itself: size 5, aspect 1.6 and a reach of 0.5 give 5 * 1.6 * 1.5
  // = 12 to each side.
  const float around = mainCamera->size * mainCamera->aspect() * (distanceToActivate + 1);
  // A narrow window shows opponents farther out than it sees, and they need the ground there.
  const AIMove* opponents = mainCamera->object().get<AIMove>();
  return opponents ? std::max(around, opponents->farthestShown()) : around;
}

void ObjectsActivator::DeactivateObjectsWithTag(std::string_view tag) {
  for (Object* object : findAllWithTag(tag))
    object->setActive(false);
}

void ObjectsActivator::SetUntaggedSprites() {
  for (SpriteRenderer* sprite : findComponents<SpriteRenderer>())
    if (sprite->object().tag == tags::kUntagged && holdsLooseSprites(sprite->object().parent()))
      registerObject(sprite->object());
}

void ObjectsActivator::registerObject(Object& object) {
  if (!object.live())
    return;
  allTransforms.emplace_back(object);
  object.setActive(false);
}

void ObjectsActivator::StartActivation() {
  std::ranges::stable_sort(allTransforms, positionComparer);
  rightStack.assign(allTransforms.rbegin(), allTransforms.rend());
  const float x = followTransform->position().x;
  // This has to come first, because whatever lies wholly to the left would pass the next test too.
  // It stops at the first entry that reaches the window, so a short object sorted behind a long
  // one may be switched on for now; the first update moves it to the left stack.
  moveWhile(rightStack, leftStack, [&](const TObject& top) { return top.rightX() <= x - distance(); });
  moveWhile(rightStack, activeTrans, [&](const TObject& top) { return top.leftX() <= x + distance(); });
  for (const TObject& entry : activeTrans)
    entry.transform->setActive(true);
  _isStart = true;
}

void ObjectsActivator::onUpdate() {
  if (_isStart)
    UpdateObjects();
}

void ObjectsActivator::UpdateObjects() {
  const float left = followTransform->position().x - distance();
  const float right = followTransform->position().x + distance();
  // Must run before the reports are cleared, since `stays` reads them. It also puts those that
  // leave on the side stacks.
  std::erase_if(activeTrans, [&](const TObject& entry) { return !stays(entry, left, right); });
  objectsToDestroy.clear();
  // Entries taken in here are switched on by `stays` in the next update.
  moveWhile(rightStack, activeTrans, [right](const TObject& top) { return top.leftX() <= right; });
  moveWhile(leftStack, activeTrans, [left](const TObject& top) { return top.rightX() >= left; });
}

bool ObjectsActivator::stays(const TObject& entry, float left, float right) {
  Object* object = entry.transform;
  if (!object)
    return false;
  const bool destroyed = std::ranges::count(objectsToDestroy, object, &Handle<Object>::get) > 0;
  const bool toLeft = entry.rightX() < left, toRight = !toLeft && entry.leftX() > right;
  if (toLeft && !destroyed)
    putBack(leftStack, entry, &TObject::rightX, std::less{});
  if (toRight && !destroyed)
    putBack(rightStack, entry, &TObject::leftX, std::greater{});
  const bool stack = toLeft || toRight;
  // This runs for each active entry in every update, so an object that other code merely switched
  // off comes back on. One reported as destroyed goes on neither stack and is thus forgotten.
  object->setActive(!stack && !destroyed);
  return !stack && !destroyed;
}

} // namespace rivet
