/*
 * Builds, searches and rearranges the object tree, in which each parent owns its children. Whether
 * an object is live follows from its active flag, its hold and its parent, so activating, moving
 * and building all end in `updateLiveness`, which passes a change down the tree and only then
 * tells the components.
 */
#include "engine/core/Object.h"

#include "engine/core/HookLists.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace rivet {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), live_(!parent || parent->live_) {}

Object::~Object() = default;

Object& Object::addChild(std::string childName, Vec2 localPosition) {
  Object& added = *children_.emplace_back(new Object(std::move(childName), this));
  added.localPosition_ = localPosition;
  return added;
}

Object& Object::addChild(std::string childName, Builder builder) {
  return build(std::move(childName), std::make_shared<const Builder>(std::move(builder)));
}

Object& Object::copy(Object& newParent) const {
  if (!builder_)
    throw std::logic_error(path() + " has no builder to be copied with");
  return newParent.build(name, builder_);
}

// While the child is held, nothing added below it is live either, so the components wait until the
// builder has returned and are then created together in serial order.
Object& Object::build(std::string childName, std::shared_ptr<const Builder> builder) {
  Object& added = addChild(std::move(childName));
  added.builder_ = std::move(builder);
  added.held_ = true;
  added.live_ = false;
  try {
    (*added.builder_)(added);
  } catch (...) {
    // The hold is still set here, so the half-built child does not go live while it waits for its
    // destruction.
    added.destroy();
    throw;
  }
  added.held_ = false;
  added.updateLiveness();
  return added;
}

// Hands ownership to the caller, who must put the object into a list of children again. Needs a
// parent, and leaves `parent_` pointing to the old one.
std::unique_ptr<Object> Object::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::setParent(Object* newParent, Keep keep) {
  Object& target = newParent ? *newParent : scenes().main();
  if (&target == parent_)
    return;
  // Otherwise the object would become its own ancestor and the walks up the tree would not end.
  if (target.isWithin(*this))
    throw std::logic_error(path() + " cannot be put below itself");

  // Read while the old parent still determines it.
  const Pose before = pose();
  target.children_.push_back(detach());
  parent_ = &target;
  if (hasMoveWatcher_)
    target.markMoveWatcher();
  if (keep == Keep::WorldPose) {
    localScale_ = target.pose().unscaled(before.scale);
    setSimulatedPose(before.position, before.angle);
  } else {
    moved();
  }
  updateLiveness();
  // The components are gathered before the first call, so a hook that changes the tree does not
  // disturb this loop.
  for (Component* component : findAllInChildren<Component>(Search::All))
    if (component->created_)
      component->call(&Component::onReparented);
}

// The index counts places without the object itself: in A, B, C, moving A to 1 gives B, A, C.
void Object::setSiblingIndex(std::size_t index) {
  auto self = detach();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

// When several children share a name, each is tried in turn until one has the rest of the path
// below it.
Object* Object::child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& candidate : children_)
    if (candidate->name == path.substr(0, slash))
      if (Object* found = slash == path.npos ? candidate.get() : candidate->child(path.substr(slash + 1)))
        return found;
  return nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// `parent()` is null at the top of a scene, so the scene's root is left out of the path.
std::string Object::path() const { return parent() ? parent_->path() + '/' + name : name; }

void Object::setActive(bool active) {
  if (std::exchange(active_, active) != active)
    updateLiveness();
}

void Object::destroy() { scenes().queueDestruction(*this); }

void Object::makeLasting() { setParent(&scenes().lasting()); }

// Each affected component passes `createIfLive` before the first reaches `updateRunning`. Both
// passes go by serial, the order of attaching, not by place in the tree.
void Object::updateLiveness() {
  std::vector<Component*> affected;
  spreadLiveness(affected);
  std::ranges::sort(affected, {}, &Component::serial_);
  for (Component* component : affected) {
    if (!component->object_->live_)
      component->stopRoutines();
    component->createIfLive();
  }
  for (Component* component : affected)
    component->updateRunning();
}

void Object::spreadLiveness(std::vector<Component*>& affected) {
  const bool shouldLive = active_ && !held_ && (!parent_ || parent_->live_);
  // Where nothing changes, nothing below can change either: when a parent goes live, a child that
  // is switched off stays as it was and its branch is skipped.
  if (std::exchange(live_, shouldLive) == shouldLive)
    return;
  for (const auto& component : components_)
    affected.push_back(component.get());
  for (const auto& below : children_)
    below->spreadLiveness(affected);
}

Component& Object::attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  // The serial decides the component's place in the hook lists, so it is set before the component
  // can go live.
  added.serial_ = world().hooks().nextSerial();
  added.createIfLive();
  added.updateRunning();
  return added;
}

Object* Object::findObject(const std::function<bool(Object&)>& matches, Search search) {
  if (matches(*this))
    return this;
  // Goes by index because `matches` may add children, which can reallocate the list and would
  // invalidate an iterator.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (search == Search::All || children_[i]->active_)
      if (Object* found = children_[i]->findObject(matches, search))
        return found;
  return nullptr;
}

void Object::forEachObject(const std::function<void(Object&)>& visit, Search search) {
  findObject(
      [&visit](Object& object) {
        visit(object);
        // Never a match, so the search goes on through every object that `search` admits.
        return false;
      },
      search);
}

} // namespace rivet
