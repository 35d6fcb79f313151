/*
 * Keeps the scene roots and changes them in two stages. load and unload only queue, so that hooks
 * can call them at any point; at the end of the frame World first carries out the destructions,
 * then the loads. A replacing load destroys every root but the lasting one before it builds the
 * next scene. Spawning and the searches work on the same roots.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Catalogue.h"
#include "engine/core/HookLists.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

// The roots themselves are passed over, so a search by name never returns a scene that happens to
// bear it.
Object* findFirst(const std::function<bool(Object&)>& matches, Search search) {
  for (const auto& scene : scenes().all())
    if (Object* found = scene->findObject([&](Object& o) { return &o != scene.get() && matches(o); }, search))
      return found;
  return nullptr;
}

} // namespace

// Relies on the order of declaration: roots_ exists before it is added to, and lasting_ comes
// before main_, which puts the lasting root first.
Scenes::Scenes() : lasting_(&addRoot("")), main_(&addRoot("")) {}

Object& Scenes::addRoot(std::string name) { return *roots_.emplace_back(new Object(std::move(name), nullptr)); }

void Scenes::load(std::string name, LoadMode mode) {
  if (findScene(name))
    requests_.push_back({std::move(name), mode});
  else
    logError("there is no scene \"{}\"", name);
}

// The same scene may be loaded beside itself, so each additive root of this name goes.
void Scenes::unload(std::string_view name) {
  for (const auto& root : roots_)
    if (root->name == name && root.get() != main_ && root.get() != lasting_)
      queueDestruction(*root);
}

bool Scenes::isLoaded(std::string_view name) const {
  return std::ranges::any_of(roots_, [name](const auto& root) { return root->name == name; });
}

void Scenes::carryOutLoads() {
  // The list is taken out first: a load asked for by a builder or a listener lands in the new list
  // and waits for the end of the next frame.
  for (const Request& request : std::exchange(requests_, {}))
    carryOut(request);
}

void Scenes::carryOut(const Request& request) {
  if (request.mode == LoadMode::Replace) {
    // The last loaded goes first, and the lasting root at the front ends the loop.
    while (roots_.back().get() != lasting_)
      destroyNow(*roots_.back());
    main_ = &addRoot(request.name);
    // The onDestroy hooks just run may have doomed more, such as lasting objects. Those go too
    // before `cleared` is raised.
    carryOutDestructions();
    cleared();
  }
  Object& scene = request.mode == LoadMode::Replace ? *main_ : addRoot(request.name);
  // Held while it is built, and let go below even if the builder throws a std::exception, so a
  // scene built in part still comes to life and is announced.
  scene.held_ = true;
  scene.updateLiveness();
  try {
    (*findScene(request.name))(scene);
  } catch (const std::exception& error) {
    logError("scene \"{}\": {}", request.name, error.what());
  }
  scene.held_ = false;
  scene.updateLiveness();
  if (request.mode == LoadMode::Replace)
    logInfo("scene {}", request.name);
  loaded(request.name);
}

void Scenes::carryOutDestructions() {
  // Repeats because an onDestroy hook may doom others. A handle is empty by its turn if the thing
  // was queued twice or went with its owner.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {}))
      if (component)
        destroyNow(*component);
    for (const auto& object : std::exchange(doomedObjects_, {}))
      if (object)
        destroyNow(*object);
  }
  // Outside the loop, so routines that simply ran out are freed in frames that destroy nothing.
  world().scheduler().sweep();
}

// Switches the object off, then runs onDestroy through the whole subtree while it still stands,
// and only then frees it.
void Scenes::destroyNow(Object& object) {
  object.held_ = true;
  object.updateLiveness();
  for (Component* component : object.findAllInChildren<Component>(Search::All))
    if (component->created_)
      component->call(&Component::onDestroy);
  // A task holds a plain reference to its component, so the ended ones must go while that still
  // exists.
  world().scheduler().sweep();
  world().hooks().purge();
  if (object.parent_)
    object.detach();
  else
    roots_.erase(std::ranges::find(roots_, &object, &std::unique_ptr<Object>::get));
}

void Scenes::destroyNow(Component& component) {
  component.dying_ = true;
  component.stopRoutines();
  component.updateRunning();
  if (component.created_)
    component.call(&Component::onDestroy);
  world().scheduler().sweep();
  world().hooks().purge();
  auto& siblings = component.object_->components_;
  siblings.erase(std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get));
}

void Scenes::destroyEverything() {
  // The roots stay, since a hook on the way out may still ask for them.
  for (std::size_t i = roots_.size(); i-- > 0;) {
    Object& root = *roots_[i];
    root.held_ = true;
    root.updateLiveness();
    // Looks at the list afresh each time, since a hook may add or remove children.
    while (!root.children_.empty())
      destroyNow(*root.children_.back());
  }
}

Object* spawn(std::string_view templateName, Object* parent, Builder adjust) {
  const Builder* builder = findTemplate(templateName);
  if (!builder) {
    logError("there is no template \"{}\"", templateName);
    return nullptr;
  }
  // Joined into one builder, so that `adjust` sees the finished template and still runs before the
  // hooks.
  Builder buildAndAdjust = [builder, adjust = std::move(adjust)](Object& object) {
    (*builder)(object);
    if (adjust)
      adjust(object);
  };
  return &(parent ? *parent : scenes().main()).addChild(std::string(templateName), std::move(buildAndAdjust));
}

Object& spawnRequired(std::string_view templateName, Object* parent, Builder adjust) {
  // Checked here so that the spawn below cannot return null.
  if (!findTemplate(templateName))
    throw ContentError(fmt::format("there is no template \"{}\"", templateName));
  return *spawn(templateName, parent, std::move(adjust));
}

Object* spawnAt(std::string_view templateName, Vec2 position, float angle, Object* parent) {
  return spawn(templateName, parent, [position, angle](Object& object) {
    // Both are world values: an angle of 90 under a parent turned by 90 is stored as a local 0.
    object.setPosition(position);
    object.setAngle(angle);
  });
}

Object* findObject(std::string_view name, Search search) {
  return findFirst([name](Object& object) { return object.name == name; }, search);
}

Object* findWithTag(std::string_view tag, Search search) {
  return findFirst([tag](Object& object) { return object.tag == tag; }, search);
}

std::vector<Object*> findAllWithTag(std::string_view tag, Search search) {
  std::vector<Object*> all;
  findFirst(
      [&](Object& object) {
        if (object.tag == tag)
          all.push_back(&object);
        // Never a match, which keeps the search going through every scene.
        return false;
      },
      search);
  return all;
}

} // namespace rivet
