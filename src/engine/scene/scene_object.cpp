/*
 * Builds, copies, moves and searches the tree of scene objects. An object owns its components and
 * deletes its children, while `unlink` and `link` move it from one sibling list to another.
 * Switching, reparenting and copying end in `refreshActivity`, where `Lifecycle` flips `active_`
 * down the tree and then runs the hooks. `destroy` only marks a tree, which stays in its lists
 * until `Lifecycle` deletes it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/copy_scope.h"
#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"

namespace lumbreck {
namespace {

PerRun<int> liveObjects;

void refreshActivity(SceneObject* object) { Lifecycle::refresh({&object, 1}); }

// Walks the tree before any twin is built, so a component type without a copy function throws
// while there is still nothing to undo.
void reserveCopies(const SceneObject& object, CopyScope& scope) {
  if (object.isDestroying()) return;
  scope.reserveCopyOf(object);
  for (const auto& component : object.components()) {
    if (!component->type().copy) throw std::logic_error(component->describe() + " cannot be copied");
    scope.reserveCopyOf(*component);
  }
  for (const SceneObject* child : object.children()) reserveCopies(*child, scope);
}

}  // namespace

int Scenes::objectCount() { return liveObjects; }

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent, bool activeSelf)
    : name_(std::move(name)), layer_(parent ? parent->layer_ : 0), activeSelf_(activeSelf) {
  ++*liveObjects;
  link(scene, parent);
  // Set directly, since a new object has no components to wake. It must follow `link`, which fills
  // in the parent and scene that are read here.
  active_ = shouldBeActive();
}

// Starts out inactive and in no list of siblings, so that a tree can be copied into itself.
SceneObject::SceneObject(const SceneObject& original, Scene& scene, SceneObject* parent)
    : Object(original),
      name_(original.name_),
      tag_(original.tag_),
      scene_(&scene),
      parent_(parent),
      localPosition_(original.localPosition_),
      localRotation_(original.localRotation_),
      localScale_(original.localScale_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {
  ++*liveObjects;
}

SceneObject::~SceneObject() {
  retire();
  // Children do not unlink themselves, which would erase from the list being walked. For the same
  // reason whoever deletes the top of a tree must unlink it first.
  for (SceneObject* child : children_) delete child;
  --*liveObjects;
}

SceneObject& SceneObject::create(std::string name) {
  return *new SceneObject(std::move(name), Scenes::homeOfNewObjects(), nullptr, true);
}

SceneObject& SceneObject::createInactive(std::string name) {
  return *new SceneObject(std::move(name), Scenes::homeOfNewObjects(), nullptr, false);
}

SceneObject& SceneObject::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
  SceneObject& child = addInactiveChild(std::move(name), localPosition, localRotation);
  child.setActive(true);
  return child;
}

SceneObject& SceneObject::addInactiveChild(std::string name, Vec3 localPosition, Quat localRotation) {
  auto* child = new SceneObject(std::move(name), *scene_, this, false);
  // Written straight to the fields, as a new object's world matrix starts out stale and nothing
  // has read it yet.
  child->localPosition_ = localPosition;
  child->localRotation_ = localRotation;
  return *child;
}

SceneObject& SceneObject::copy(Ref<SceneObject> parent) const {
  Scene& scene = parent ? parent->scene() : Scenes::homeOfNewObjects();
  SceneObject* tree = nullptr;
  {
    SceneObject* const newParent = parent.get();
    // The scope ends with this block, before the twin is linked and refreshed, so hooks that run
    // as it wakes are outside it and may make copies of their own.
    CopyScope scope;
    reserveCopies(*this, scope);
    scope.begin();
    tree = &copyTree(scene, newParent);
  }
  tree->link(scene, parent.get());
  refreshActivity(tree);
  return *tree;
}

// Components are adopted but not refreshed, so no hook sees a half-built tree. Adoption hands out
// serial numbers parent first, which later decides the waking order among components of equal
// execution order.
SceneObject& SceneObject::copyTree(Scene& scene, SceneObject* parent) const {
  auto* twin = new SceneObject(*this, scene, parent);
  for (const auto& component : components_) {
    if (component->isDestroying()) continue;
    const ComponentType& type = component->type();
    Lifecycle::adopt(*twin->components_.emplace_back(type.copy(*component)), *twin, type);
  }
  for (const SceneObject* child : children_) {
    if (!child->destroying_) twin->children_.push_back(&child->copyTree(scene, twin));
  }
  return *twin;
}

void SceneObject::destroy() { Lifecycle::doom(*this); }

void SceneObject::destroyAfter(float gameSeconds) { Timers::scheduleDestruction(*this, gameSeconds); }

void SceneObject::setLayerOfTree(int layer) {
  forEachInTree(Include::Inactive, [layer](SceneObject& object) { object.setLayer(layer); });
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

std::string SceneObject::describe() const { return '"' + path() + '"'; }

// Under an inactive parent only the switch changes: `active_` stays false and no hook runs until
// the parent becomes active.
void SceneObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActivity(this);
}

// Looks one level up only, so a parent's `active_` has to be brought up to date before its
// children's.
bool SceneObject::shouldBeActive() const { return activeSelf_ && (parent_ ? parent_->active_ : scene_->isLoaded()); }

SceneObject& SceneObject::root() { return parent_ ? parent_->root() : *this; }

void SceneObject::setParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.get() == parent_) return;
  if (parent && parent->isWithin(*this)) throw std::logic_error(describe() + " cannot become its own descendant");
  // Measured before the move, because the same local values give another world placement under the
  // new parent.
  const Pose before = pose();
  const Vec3 scaleBefore = worldScale();
  unlink();
  link(parent ? parent->scene() : *scene_, parent.get());
  if (keep == Keep::World) {
    setPose(before);
    const Vec3 inherited = parent ? parent->worldScale() : Vec3(1);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. If the parent is
    // flat along an axis there is nothing to divide by, and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) setLocalScale(scaleBefore / inherited);
  }
  // Comes last, so that hooks woken by the move find the object in its final place.
  refreshActivity(this);
}

std::vector<SceneObject*>& SceneObject::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void SceneObject::link(Scene& scene, SceneObject* parent) {
  parent_ = parent;
  // The scene has to be set before `siblings` is called, which reads it for a top-level object.
  if (scene_ != &scene) forEachInTree(Include::Inactive, [&](SceneObject& object) { object.scene_ = &scene; });
  siblings().push_back(this);
  markWorldStale();
  // Anything put under a doomed parent would be deleted with it, so it is doomed too and its
  // components are taken through destruction properly.
  if (parent && parent->destroying_) destroy();
}

void SceneObject::unlink() { std::erase(siblings(), this); }

SceneObject& SceneObject::child(int index) const { return *children_.at(index); }

// For "Card/Title" the first slash is at 4: children named "Card" are searched for "Title". If the
// first "Card" has none, the next one of that name is tried.
Ref<SceneObject> SceneObject::findChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    if (child->destroying_ || child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (const Ref<SceneObject> found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Depth first, so a match deep under the first child comes before a direct child further on.
Ref<SceneObject> SceneObject::findDescendant(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->destroying_) continue;
    if (child->name_ == name) return child;
    if (const Ref<SceneObject> found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::setSiblingIndex(int index) {
  unlink();
  // The size is taken after unlinking: among four siblings, index 9 is clamped to 3, which is the
  // last place.
  siblings().insert(siblings().begin() + std::clamp(index, 0, static_cast<int>(siblings().size())), this);
}

void SceneObject::moveToLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::forEachInTree(Include include, const std::function<void(SceneObject&)>& visit) {
  if (include == Include::ActiveOnly && !active_) return;
  visit(*this);
  // Goes by index and counts anew each time, so `visit` may append children, and they are visited
  // too.
  for (int index = 0; index < childCount(); ++index) children_[index]->forEachInTree(include, visit);
}

void SceneObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component& added = *components_.emplace_back(std::move(component));
  Lifecycle::adopt(added, *this, type);
  // By now the component is listed and knows its object, so its waking hook can find it and add
  // others; `added` stays valid because the list holds pointers.
  Lifecycle::refresh(added);
}

bool SceneObject::hasHook(Hook hook) const {
  return std::ranges::any_of(components_, [hook](const auto& component) { return component->type().has(hook); });
}

Component* SceneObject::firstOwn(Matcher matches) const {
  for (const auto& component : components_) {
    if (matches(*component)) return component.get();
  }
  return nullptr;
}

Component* SceneObject::firstInTree(Matcher matches, Include include) const {
  if (Component* own = firstOwn(matches)) return own;
  for (const SceneObject* child : children_) {
    // Tests the child's own switch rather than `active_`, so a search that starts at an inactive
    // object still finds what is switched on below it.
    if (include == Include::ActiveOnly && !child->activeSelf_) continue;
    if (Component* found = child->firstInTree(matches, include)) return found;
  }
  return nullptr;
}

Component* SceneObject::firstInParents(Matcher matches) const {
  Component* own = firstOwn(matches);
  return own || !parent_ ? own : parent_->firstInParents(matches);
}

std::vector<Component*> SceneObject::allOwn(Matcher matches) const {
  std::vector<Component*> found;
  for (const auto& component : components_) {
    if (matches(*component)) found.push_back(component.get());
  }
  return found;
}

std::vector<Component*> SceneObject::allInTree(Matcher matches, Include include) const {
  std::vector<Component*> found = allOwn(matches);
  for (const SceneObject* child : children_) {
    if (include == Include::ActiveOnly && !child->activeSelf_) continue;
    const std::vector<Component*> below = child->allInTree(matches, include);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

void setActiveIfSet(Ref<SceneObject> object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace lumbreck
