/*
 * Reads files and saves them so that an interrupted save leaves the old contents in place.
 * writeFile() fills a temporary file, syncs it, renames it over the target and syncs the folder.
 * These steps go through WriteCalls, which useWriteCalls() can replace, and their errno values end
 * in report(). A damaged file can be moved to another name by setFileAside(), or given a second
 * one by keepFileAside() while it stays in its place.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

PerRun<std::set<std::string>> failingPaths;
PerRun<WriteCalls*> replacedCalls;

WriteCalls& callsInUse() {
  static WriteCalls usual;
  return *replacedCalls ? **replacedCalls : usual;
}

// These return 0 or the error number of the step that failed.
int writeAll(int file, std::string_view bytes, WriteCalls& calls) {
  // write() may take only part: if 4 of 10 bytes went, the next round offers the other 6. A call
  // interrupted by a signal is repeated.
  while (!bytes.empty()) {
    const long written = calls.write(file, bytes);
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) bytes.remove_prefix(written);
  }
  return 0;
}

int writeSynced(const std::string& path, std::string_view contents, WriteCalls& calls) {
  const int file = calls.create(path);
  if (file < 0) return errno;
  int error = writeAll(file, contents, calls);
  if (error == 0 && calls.sync(file) != 0) error = errno;
  // Closed whatever happened before, but the first error is kept. A failed close counts as a
  // failed write, since some file systems report lost data only there.
  if (calls.close(file) != 0 && error == 0) error = errno;
  return error;
}

/// The names a file may be given: "NAME.damaged", then "NAME.damaged-2" and on.
std::string asideName(const std::string& path, int number, std::string_view why = kDamaged) {
  return number == 1 ? fmt::format("{}.{}", path, why) : fmt::format("{}.{}-{}", path, why, number);
}

bool isSameFile(const struct stat& one, const struct stat& other) {
  // Inode numbers are unique only within one device, so both must agree.
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool report(const std::string& path, int error) {
  // Logs a path's first failure and stays quiet about repeats. A success forgets the path, so that
  // a later failure is logged again.
  if (error == 0) {
    failingPaths->erase(path);
  } else if (failingPaths->insert(path).second) {
    Log::error("Cannot save {}: {}", path, std::generic_category().message(error));
  }
  return error == 0;
}

/// A temporary file is named "NAME.PROCESS.tmp".
bool isWriterGone(const fs::path& temporary) {
  // For "save.dat.123.tmp", stem() gives "save.dat.123", whose extension is ".123".
  const std::string dotAndNumber = temporary.stem().extension();
  if (dotAndNumber.empty()) return false;
  const char* end = dotAndNumber.data() + dotAndNumber.size();
  pid_t writer = 0;
  // The digits must reach the end, so ".12a" is refused. A number too large for pid_t leaves
  // `writer` at 0, and kill() would take 0 or a negative number as a process group.
  if (std::from_chars(dotAndNumber.data() + 1, end, writer).ptr != end || writer <= 0) return false;
  // Signal 0 is not delivered and only tests for the process. EPERM would mean that it exists
  // under another user, so ESRCH alone counts as gone.
  return ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

int WriteCalls::create(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
}
long WriteCalls::write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }
int WriteCalls::sync(int file) { return ::fsync(file); }
int WriteCalls::close(int file) { return ::close(file); }
int WriteCalls::rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }
int WriteCalls::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }

// A rename or a new link is recorded in the folder, so syncing the file itself does not make its
// name last.
int WriteCalls::syncFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const int file = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return -1;
  const int result = ::fsync(file);
  // Saved because close() may change errno, which callers read after a failure.
  const int error = errno;
  ::close(file);
  errno = error;
  return result;
}

std::optional<std::string> readFile(const std::string& path) {
  // A pipe or a device in the file's place would block the open, or the reads, for ever.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return std::nullopt;
  // Asks the open descriptor, not the path, so that the file checked is the file read.
  if (struct stat kind{}; ::fstat(file, &kind) != 0 || !S_ISREG(kind.st_mode)) {
    ::close(file);
    return std::nullopt;
  }
  std::string contents;
  std::array<char, 1 << 14> block;
  long count = 0;
  do {
    count = ::read(file, block.data(), block.size());
    if (count > 0) contents.append(block.data(), count);
  } while (count > 0 || (count < 0 && errno == EINTR));
  ::close(file);
  // A read error discards what was gathered, so a caller never takes part of a file for the whole.
  if (count < 0) return std::nullopt;
  return contents;
}

// access() follows symbolic links, so a link to a missing file counts as missing.
bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::vector<std::string> listFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  std::error_code ignored;
  // A folder that cannot be opened gives an end iterator, and so an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string& path = entry.path().native();
    if (entry.is_regular_file(ignored) && path.ends_with(extension)) paths.push_back(path);
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool makeFolder(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // The answer comes from the folder itself, so one that was there already counts as success and a
  // plain file in its place as failure.
  return fs::is_directory(path, ignored);
}

bool writeFile(const std::string& path, std::string_view contents) { return writeFile(path, contents, callsInUse()); }

bool writeFile(const std::string& path, std::string_view contents, WriteCalls& calls) {
  // Two copies of the game may share a data folder; they must not share a temporary file.
  const std::string temporary = fmt::format("{}.{}.tmp", path, ::getpid());
  int error = writeSynced(temporary, contents, calls);
  // Replaces the target in one step. The data must be synced by now, or a power cut could leave
  // the final name on an incomplete file.
  if (error == 0 && calls.rename(temporary, path) != 0) error = errno;
  // The target is untouched at this point, so only the temporary file has to go.
  if (error != 0) ::unlink(temporary.c_str());
  // Until the folder is synced, a power cut could bring back the old file after a caller had gone on to replace
  // its only other copy.
  if (error == 0 && calls.syncFolderOf(path) != 0 && errno != EINVAL) error = errno;
  return report(path, error);
}

void useWriteCalls(WriteCalls* calls) { replacedCalls = calls; }

void removeAbandonedWrites(const std::string& path) {
  const fs::path file = path;
  for (const fs::path temporary : listFiles(file.parent_path(), ".tmp")) {
    // A temporary file whose process still runs is left alone, since that process may be about to
    // rename it.
    if (temporary.filename().native().starts_with(file.filename().native()) && isWriterGone(temporary)) {
      ::unlink(temporary.c_str());
    }
  }
}

bool appendToFile(const std::string& path, std::string_view contents) {
  // With O_APPEND the system puts each write at the current end, even if another process has the
  // file open.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
  if (file < 0) return report(path, errno);
  // Plain system calls, whatever useWriteCalls() has set.
  WriteCalls calls;
  const int error = writeAll(file, contents, calls);
  calls.close(file);
  return report(path, error);
}

std::optional<std::string> setFileAside(const std::string& path, std::string_view why) {
  int number = 1;
  while (fileExists(asideName(path, number, why))) ++number;
  const std::string aside = asideName(path, number, why);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

// Tries numbered names until one can hold the file. A hard link costs no copying and leaves `path`
// valid throughout; where that fails, the contents are copied.
std::optional<std::string> keepFileAside(const std::string& path) {
  WriteCalls& calls = callsInUse();
  struct stat damaged {};
  if (::stat(path.c_str(), &damaged) != 0) return std::nullopt;
  for (int number = 1;; ++number) {
    const std::string aside = asideName(path, number);
    if (struct stat other{}; ::stat(aside.c_str(), &other) == 0) {
      // An earlier run kept it, then could not replace it.
      if (isSameFile(other, damaged)) return aside;
      continue;
    }
    // link() fails if the name exists, where rename() would replace it, so a file made since the
    // stat() above is not lost.
    if (calls.link(path, aside) == 0) {
      // EINVAL means that this file system cannot sync a folder, which is accepted here as in
      // writeFile().
      if (calls.syncFolderOf(aside) == 0 || errno == EINVAL) return aside;
    } else if (errno == EEXIST) {
      continue;
    }
    // Some file systems have no hard links, and a link whose name may not last is no better.
    const std::optional<std::string> contents = readFile(path);
    // writeFile() renames its copy into place, so a link made above is replaced and the damaged
    // file is not written through it.
    if (contents && writeFile(aside, *contents, calls)) return aside;
    return std::nullopt;
  }
}

}  // namespace lumbreck
