// Where files live: the content that comes with the game, and the player's saved data.
#pragma once

#include <string>
#include <string_view>

namespace lumbreck {

/// The path of a file in the game's `data/` folder, such as "shaders/sky.frag". Safe on any thread.
std::string contentPath(std::string_view relativePath);
/// Reads the content from another folder until the process ends; empty goes back to the game's own. Call it between
/// runs.
void useContentFolder(std::string folder);

/// The path of a file in the player's data folder. A run that has been given none gets a temporary one.
std::string savedDataPath(std::string_view fileName);
/// Sets this run's data folder, making it if need be. Throws when it cannot be made.
void useDataFolder(std::string folder);
/// `$XDG_DATA_HOME/lumbreck`, or its usual place under the home folder.
std::string defaultDataFolder();

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  std::string pathOf(std::string_view fileName) const;

 private:
  std::string path_;
};

}  // namespace lumbreck
