/*
 * Builds file paths under two roots. The content folder is found once, by climbing from the
 * running program, unless another has been set. The data folder belongs to the run: a run that
 * calls `useDataFolder` must do so before its first `savedDataPath`, which otherwise settles on a
 * temporary folder.
 */
#include "engine/storage/folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/storage/files.h"

namespace lumbreck {
namespace {

namespace fs = std::filesystem;

struct DataFolder {
  std::string path;
  // Owns the folder that `path` names when the run was given none, and removes it along with this
  // object.
  std::optional<TemporaryFolder> temporary;
};

PerRun<DataFolder> dataFolder;
/// Outlasts a run, which reads content from its first moment.
std::string otherContentFolder;

std::string joined(std::string_view folder, std::string_view name) {
  if (name.starts_with('/')) name.remove_prefix(1);
  return std::string(folder).append("/").append(name);
}

/// The nearest `data` folder above the program, so that the game runs from any working folder.
std::string findContentFolder() {
  std::error_code ignored;
  // A failed read gives an empty path, which skips the loop and leaves the relative "data". The
  // climb must stop at "/", since that is its own parent.
  for (fs::path at = fs::read_symlink("/proc/self/exe", ignored); at.has_relative_path(); at = at.parent_path()) {
    if (fs::exists(at / "data" / "settings.json", ignored)) return at / "data";
  }
  return "data";
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string contentPath(std::string_view relativePath) {
  static const std::string folder = findContentFolder();
  return joined(otherContentFolder.empty() ? folder : otherContentFolder, relativePath);
}

void useContentFolder(std::string folder) { otherContentFolder = std::move(folder); }

std::string savedDataPath(std::string_view fileName) {
  if (dataFolder->path.empty()) dataFolder->path = dataFolder->temporary.emplace().path();
  return joined(dataFolder->path, fileName);
}

void useDataFolder(std::string folder) {
  // Checked before the assignment, so a failure leaves the former folder in use.
  if (!makeFolder(folder)) throw std::runtime_error("cannot make the data folder " + folder);
  dataFolder->path = std::move(folder);
}

std::string defaultDataFolder() {
  const std::string dataHome = environment("XDG_DATA_HOME");
  // A relative value is ignored, as if it were unset.
  if (dataHome.starts_with('/')) return joined(dataHome, "lumbreck");
  const std::string home = environment("HOME");
  if (home.empty()) throw std::runtime_error("there is no home folder to save in; give --data-dir");
  return joined(home, ".local/share/lumbreck");
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "lumbreck-XXXXXX") {
  // `mkdtemp` overwrites the six X's in place, so `path_` then holds the real name.
  if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::pathOf(std::string_view fileName) const { return joined(path_, fileName); }

}  // namespace lumbreck
