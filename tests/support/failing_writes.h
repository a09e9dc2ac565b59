// Write calls that a full disk or a kill cuts short at a chosen call, for tests of what a save leaves behind.
#pragma once

#include <unistd.h>

#include <cerrno>

#include "engine/storage/files.h"

namespace lumbreck {

/// Writes four bytes at a time, so that a cut can fall inside a file. From the call with the given number on, the disk
/// is full; or the process is killed at that call, before it is made.
class FailingWrites : public WriteCalls {
 public:
  enum class Strike { DiskFull, Kill };
  /// A killed process exits with this status.
  static constexpr int kKilledStatus = 9;

  explicit FailingWrites(int firstFailingCall, Strike strike = Strike::DiskFull)
      : callsLeft_(firstFailingCall), strike_(strike) {}

  /// Whether the call with that number was reached.
  bool struck() const { return callsLeft_ < 0; }

  int create(const std::string& path) override { return fails() ? -1 : WriteCalls::create(path); }
  long write(int file, std::string_view bytes) override {
    return fails() ? -1 : WriteCalls::write(file, bytes.substr(0, 4));
  }
  int sync(int file) override { return fails() ? -1 : WriteCalls::sync(file); }
  int close(int file) override { return WriteCalls::close(file) != 0 || fails() ? -1 : 0; }
  int rename(const std::string& from, const std::string& to) override {
    return fails() ? -1 : WriteCalls::rename(from, to);
  }
  int link(const std::string& from, const std::string& to) override {
    return fails() ? -1 : WriteCalls::link(from, to);
  }
  int syncFolderOf(const std::string& path) override { return fails() ? -1 : WriteCalls::syncFolderOf(path); }

 private:
  bool fails() {
    if (callsLeft_-- > 0) return false;
    if (strike_ == Strike::Kill) ::_exit(kKilledStatus);
    errno = ENOSPC;
    return true;
  }

  int callsLeft_;
  Strike strike_;
};

}  // namespace lumbreck
