// Assets by path. Content registers how each is made; it is made on first use and kept for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace lumbreck {

/// Paths are per type: a texture and a clip may share one. Main thread only.
class Resources {
 public:
  /// `make` returns a `std::shared_ptr<T>`. A later registration replaces an earlier one.
  template <class T, class Make>
  static void add(std::string_view path, Make make) {
    addErased(typeid(T), path, [make] { return erase<T>(make()); });
  }

  /// Null when nothing is registered there.
  template <class T>
  static std::shared_ptr<T> load(std::string_view path) {
    return std::static_pointer_cast<T>(loadErased(typeid(T), path));
  }

  /// Everything under `folder`, in the order of the paths.
  template <class T>
  static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : pathsUnder(typeid(T), folder)) assets.push_back(load<T>(path));
    return assets;
  }

  /// The asset at `path`, made by `make` if there is none yet: how generated meshes and sprites are shared.
  template <class T, class Make>
  static std::shared_ptr<T> cached(std::string_view path, Make make) {
    if (std::shared_ptr<T> asset = load<T>(path)) return asset;
    std::shared_ptr<T> asset = make();
    addErased(typeid(T), path, [erased = erase<T>(asset)] { return erased; });
    return asset;
  }

 private:
  using Erased = std::shared_ptr<void>;

  template <class T>
  static Erased erase(std::shared_ptr<T> asset) {
    return std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset));
  }
  static void addErased(const std::type_info& type, std::string_view path, std::function<Erased()> make);
  static Erased loadErased(const std::type_info& type, std::string_view path);
  static std::vector<std::string> pathsUnder(const std::type_info& type, std::string_view folder);
};

}  // namespace lumbreck
