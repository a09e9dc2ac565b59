// Scenes: what can be loaded, what is loaded, and searches across everything that is.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

inline constexpr std::string_view kSceneExtension = ".scene";

/// The name in a scene path: "Assets/Scenes/Menu.scene" gives "Menu".
std::string sceneNameOf(std::string_view path);

struct SceneDefinition {
  std::string path;
  /// Creates the scene's objects. None of them wakes before it returns, so it can wire them in any order.
  std::function<void()> build;
};

/// A loaded scene.
class Scene final : public Object {
 public:
  Scene(std::string path, int buildIndex) : path_(std::move(path)), buildIndex_(buildIndex) {}

  const std::string& path() const { return path_; }
  std::string name() const { return sceneNameOf(path_); }
  /// Its place among the registered scenes, or −1.
  int buildIndex() const { return buildIndex_; }
  /// False while it is being built or unloaded.
  bool isLoaded() const { return loaded_; }
  /// A live view of the top-level objects, in order.
  std::span<SceneObject* const> roots() const { return roots_; }
  std::string describe() const override;

 private:
  friend class SceneObject;
  friend struct Scenes;

  std::string path_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<SceneObject*> roots_;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way. They are carried out in order, one at the start of a frame.
struct SceneOperation {
  /// 0 when asked for, 0.9 when the scene is about to be swapped in, 1 when done.
  float progress = 0;
  bool isDone = false;
  /// The scene that a finished load brought.
  Ref<Scene> scene;
};

struct Scenes {
  using Operation = std::shared_ptr<const SceneOperation>;

  /// Registers a scene under the next build index.
  static void add(SceneDefinition definition);
  /// Whether a scene has that path or name.
  static bool canLoad(std::string_view pathOrName);

  /// Null when there is no such scene. A single load replaces every loaded scene and becomes the active one.
  static Operation load(std::string_view pathOrName, LoadMode mode = LoadMode::Single);
  static Operation load(int buildIndex, LoadMode mode = LoadMode::Single);
  static Operation unload(Scene& scene);

  /// A run begins with an empty, nameless scene.
  static Scene& active();
  /// The loaded scenes in the order they came, then the one that holds the objects that outlive scenes.
  static std::vector<Ref<Scene>> loaded();
  /// Raised once a new scene's objects have woken, before they start.
  static Event<Ref<Scene>, LoadMode>& sceneLoaded();

  /// Makes `object` a top-level object of `scene`.
  static void move(SceneObject& object, Scene& scene);
  /// Makes `object` a top-level object that no scene change destroys.
  static void keepAcrossScenes(SceneObject& object);

  /// The oldest component that is a `T`, enabled or not. This costs a walk over the component classes, not the objects.
  template <class T>
  static Ref<T> find(Include include = Include::ActiveOnly) {
    const std::vector<Component*> found = findComponents(&SceneObject::isA<T>, include);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  /// Oldest first.
  template <class T>
  static std::vector<Ref<T>> findAll(Include include = Include::ActiveOnly) {
    return SceneObject::refsTo<T>(findComponents(&SceneObject::isA<T>, include));
  }
  // These walk every tree: look once and keep the result.
  static Ref<SceneObject> findByName(std::string_view name, Include include = Include::ActiveOnly);
  static Ref<SceneObject> findWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag);
  static void forEachObject(Include include, const std::function<void(SceneObject&)>& visit);
  /// Live scene objects, active or not.
  static int objectCount();

 private:
  friend class Engine;
  friend class SceneObject;

  static void begin();
  static void advanceOperations();
  static void end();
  static Scene& homeOfNewObjects();
  static Ref<Scene> bringIn(int buildIndex, LoadMode mode);
  static void tearDown(const std::vector<Scene*>& scenes);
  static std::vector<Component*> findComponents(SceneObject::Matcher matches, Include include);
};

}  // namespace lumbreck
