// A node of a scene's tree: a name, a tag, a layer, a transform, children and components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Scene;

/// A set of the 32 layers, a bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }

/// Builds an inactive tree each time it is called.
using Template = std::function<SceneObject&()>;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Include { ActiveOnly, Inactive };
/// Which placement an object holds on to when its parent changes.
enum class Keep { World, Local };

class SceneObject final : public Object {
 public:
  /// A new top-level object, in the scene being built or else the active scene.
  static SceneObject& create(std::string name);
  /// The same, inactive, so that it can be wired before anything in it wakes.
  static SceneObject& createInactive(std::string name);
  SceneObject& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  SceneObject& addInactiveChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

  /// Copies this tree under `parent`, or to the top level, with its local placement. `Ref`s into the tree point into
  /// the copy and others stay; the copy wakes once it is whole. Delayed calls and sequences are not copied.
  SceneObject& copy(Ref<SceneObject> parent = {}) const;

  /// Destroys this tree at the end of the frame. Until then `Ref`s into it hold, but its hooks are not called.
  void destroy();
  void destroyAfter(float gameSeconds);
  bool isDestroying() const { return destroying_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  /// A new child starts on its parent's layer.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = static_cast<std::uint8_t>(layer); }
  void setLayerOfTree(int layer);
  /// The names from the root down, joined by slashes.
  std::string path() const;
  std::string describe() const override;

  // Activity

  /// The object's own switch.
  bool isActiveSelf() const { return activeSelf_; }
  /// Active in the hierarchy: switched on, as are all its ancestors, in a loaded scene.
  bool isActive() const { return active_; }
  void setActive(bool active);

  // Hierarchy

  Scene& scene() const { return *scene_; }
  Ref<SceneObject> parent() const { return parent_; }
  SceneObject& root();
  void setParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  /// A live view: copy it before adding, moving or reparenting children in a loop.
  std::span<SceneObject* const> children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject& child(int index) const;
  /// The child at a path such as "Card/Title", active or not.
  Ref<SceneObject> findChild(std::string_view path) const;
  /// The first object of that name anywhere below, active or not.
  Ref<SceneObject> findDescendant(std::string_view name) const;
  /// Whether this is `ancestor` or lies below it.
  bool isWithin(const SceneObject& ancestor) const;
  int siblingIndex() const;
  /// An index outside the siblings means the first or last place.
  void setSiblingIndex(int index);
  void moveToLastSibling();
  /// Visits this object and then its descendants, depth first.
  void forEachInTree(Include include, const std::function<void(SceneObject&)>& visit);

  // Transform

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  Quat rotation() const;
  Pose pose() const { return {position(), rotation()}; }
  /// The product of the scales from the root down.
  Vec3 worldScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setPose(const Pose& pose);
  void lookAt(Vec3 target, Vec3 up = kUp);

  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;
  Vec3 toWorld(Vec3 localPoint) const;
  Vec3 toLocal(Vec3 worldPoint) const;
  const Mat4& worldMatrix() const {
    if (worldIsStale_) refreshWorld();
    return world_;
  }
  /// Changes whenever the world matrix may have, so that back ends can skip objects that stand still.
  std::uint32_t transformVersion() const {
    if (worldIsStale_) refreshWorld();
    return transformVersion_;
  }

  // Components

  /// Attaches a new `T`, which wakes at once if this object is active.
  template <class T, class... Args>
  T& add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    attach(std::unique_ptr<Component>(component), detail::kTypeOf<T>);
    return *component;
  }
  /// The first component that is a `T`, or empty.
  template <class T>
  Ref<T> get() const {
    return static_cast<T*>(firstOwn(&isA<T>));
  }
  template <class T>
  T& getOrAdd() {
    const Ref<T> existing = get<T>();
    return existing ? *existing : add<T>();
  }
  template <class T>
  std::vector<Ref<T>> getAll() const {
    return refsTo<T>(allOwn(&isA<T>));
  }
  /// The first `T` on this object, active or not, or below it, depth first.
  template <class T>
  Ref<T> findInTree(Include include = Include::ActiveOnly) const {
    return static_cast<T*>(firstInTree(&isA<T>, include));
  }
  template <class T>
  std::vector<Ref<T>> findAllInTree(Include include = Include::ActiveOnly) const {
    return refsTo<T>(allInTree(&isA<T>, include));
  }
  /// The nearest `T` on this object or above it, active or not.
  template <class T>
  Ref<T> findInParents() const {
    return static_cast<T*>(firstInParents(&isA<T>));
  }
  /// A live view: a hook called in a loop over it may add components, so go by index.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Whether any component here overrides `hook`.
  bool hasHook(Hook hook) const;

 private:
  friend class Lifecycle;
  friend struct Scenes;
  using Matcher = bool (*)(const Component&);

  SceneObject(std::string name, Scene& scene, SceneObject* parent, bool activeSelf);
  SceneObject(const SceneObject& original, Scene& scene, SceneObject* parent);
  ~SceneObject() override;

  template <class T>
  static bool isA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> refsTo(const std::vector<Component*>& components) {
    std::vector<Ref<T>> refs;
    refs.reserve(components.size());
    for (Component* component : components) refs.emplace_back(static_cast<T*>(component));
    return refs;
  }

  void attach(std::unique_ptr<Component> component, const ComponentType& type);
  Component* firstOwn(Matcher matches) const;
  Component* firstInTree(Matcher matches, Include include) const;
  Component* firstInParents(Matcher matches) const;
  std::vector<Component*> allOwn(Matcher matches) const;
  std::vector<Component*> allInTree(Matcher matches, Include include) const;

  SceneObject& copyTree(Scene& scene, SceneObject* parent) const;
  std::vector<SceneObject*>& siblings() const;
  bool shouldBeActive() const;
  void link(Scene& scene, SceneObject* parent);
  void unlink();
  void markWorldStale();
  void refreshWorld() const;

  std::string name_;
  std::string tag_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 world_;
  mutable Quat worldRotation_;
  mutable std::uint32_t transformVersion_ = 0;
  mutable bool worldIsStale_ = true;
  std::uint8_t layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool destroying_ = false;
};

/// Switches an optional object: nothing happens for an empty one.
void setActiveIfSet(Ref<SceneObject> object, bool active);

}  // namespace lumbreck
