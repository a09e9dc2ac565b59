// Whole files: reading them, and replacing them so that a crash or a full disk never leaves half of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

/// None when the file cannot be read, or is no plain file.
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
inline constexpr std::string_view kDamaged = "damaged";
/// Renames a damaged file, or one that is set aside for another reason, to a name that is not yet taken, so that it
/// is never overwritten: "NAME.damaged", then "NAME.damaged-2" and on. Returns that name.
std::optional<std::string> setFileAside(const std::string& path, std::string_view why = kDamaged);
/// Gives a damaged file a second, durable name of the same kind and leaves it in place, so that it is never missing
/// while its replacement is written. Returns that name; a file kept aside before under one of them keeps it.
std::optional<std::string> keepFileAside(const std::string& path);

/// The system calls behind `writeFile` and `keepFileAside`, with their usual results; a test overrides them to fail
/// each in turn.
class WriteCalls {
 public:
  virtual ~WriteCalls() = default;

  virtual int create(const std::string& path);
  virtual long write(int file, std::string_view bytes);
  virtual int sync(int file);
  virtual int close(int file);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int link(const std::string& from, const std::string& to);
  /// Makes the names in the folder that holds `path` durable, as a file's own sync does not.
  virtual int syncFolderOf(const std::string& path);
};

bool writeFile(const std::string& path, std::string_view contents, WriteCalls& calls);
/// Has the functions above make their calls through `calls` for the rest of the run; none gives the usual ones back.
void useWriteCalls(WriteCalls* calls);

}  // namespace lumbreck
