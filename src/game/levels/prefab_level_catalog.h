// The level catalog: which scene, and which level template, goes with each stable level id.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

class PrefabLevelCatalog {
 public:
  /// Where the content registers the one catalog among the resources.
  static constexpr std::string_view kResourcePath = "PrefabLevels/Catalog";

  struct Entry {
    int legacyId = 0;
    /// Its file name is the level's name. A plain scene has its own path here and in `modeScene`.
    std::string sourceScene;
    /// The scene that is loaded for this id.
    std::string modeScene;
    /// Empty for a plain scene; names the template of a level.
    std::string resourcePath;
    /// The template is mounted into its running host, `modeScene`, instead of coming with a scene load.
    bool additive = false;

    /// The small scene that carries the template.
    std::string LoadScenePath() const;
    std::string levelName() const;
    /// Whether the bootstrap of the mode scene mounts this level.
    bool needsBootstrap() const { return !additive && !resourcePath.empty(); }
  };

  /// Null while the content has registered none.
  static std::shared_ptr<PrefabLevelCatalog> Instance();
  static void Reset();

  /// The first entry with that id, or null.
  const Entry* Find(int id) const;
  /// The first entry whose source scene has that path or name, or null.
  const Entry* Find(std::string_view name) const;

  std::vector<Entry> entries;
};

}  // namespace lumbreck
