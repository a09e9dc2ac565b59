// Whole files: reading them, and replacing them so that a crash or a full disk never leaves half of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

/// None when the file cannot be read.
std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
/// The sorted paths of the files directly in `folder` whose names end in `extension`.
std::vector<std::string> listFiles(const std::string& folder, std::string_view extension = {});
/// Makes the folder and its parents; false when it is not there afterwards.
bool makeFolder(const std::string& path);

/// Writes a temporary file, syncs it and renames it over `path`, which therefore holds the old or the new contents
/// whole. A failure is logged, once for as long as writes to that path keep failing.
bool writeFile(const std::string& path, std::string_view contents);
/// Removes the temporary files that killed processes left while writing `path`, or a file whose name begins with it.
void removeAbandonedWrites(const std::string& path);
/// Adds to the end of a log-like file, with none of `writeFile`'s guarantees.
bool appendToFile(const std::string& path, std::string_view contents);
/// Renames a damaged file to a name that is not yet taken, so that it is never overwritten. Returns that name.
std::optional<std::string> setFileAside(const std::string& path);

/// The system calls behind `writeFile`, with their usual results; a test overrides them to fail each in turn.
class WriteCalls {
 public:
  virtual ~WriteCalls() = default;

  virtual int create(const std::string& path);
  virtual long write(int file, std::string_view bytes);
  virtual int sync(int file);
  virtual int close(int file);
  virtual int rename(const std::string& from, const std::string& to);
};

bool writeFile(const std::string& path, std::string_view contents, WriteCalls& calls);

}  // namespace lumbreck
