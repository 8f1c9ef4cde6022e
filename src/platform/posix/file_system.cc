/*
 * Implements the file system interface with POSIX calls. OpenFile owns a descriptor for the length
 * of one operation, and PosixFileSystem reports failures through its return values. Stat and Write
 * are tied together by kFileTimeTick: the one flags files with a very recent date, the other dates
 * its files back so that they escape the flag.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace tarnvale {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

nanoseconds Now() { return std::chrono::system_clock::now().time_since_epoch(); }

class OpenFile {
 public:
  // The constructor does not report failure, so IsOpen must be asked before the descriptor is
  // used.
  OpenFile(const Path& path, int flags) : file_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(file_);
  }

  bool IsOpen() const { return file_ >= 0; }
  int Descriptor() const { return file_; }

 private:
  int file_;
};

class PosixFileSystem final : public FileSystem {
 public:
  std::optional<FileInfo> Stat(const Path& path) override {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
      // Absence is an answer, not a failure, so it gives a default FileInfo.
      if (errno == ENOENT || errno == ENOTDIR) return FileInfo{};
      return std::nullopt;
    }
    const nanoseconds modified =
        seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec);
    return FileInfo{
        .kind = S_ISDIR(status.st_mode) ? FileInfo::Kind::kFolder : FileInfo::Kind::kFile,
        .size = static_cast<std::uint64_t>(status.st_size),
        .modified = modified,
        .justChanged = abs(Now() - modified) < kFileTimeTick};
  }

  std::optional<std::string> Read(const Path& path) override {
    const OpenFile file(path, O_RDONLY);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // One read may deliver less than was asked for. A count of 0 means that the file has shrunk
    // since fstat, and the call fails rather than return a tail of zeros.
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t count =
          TEMP_FAILURE_RETRY(read(file.Descriptor(), &bytes[done], bytes.size() - done));
      if (count <= 0) return std::nullopt;
      done += static_cast<std::size_t>(count);
    }
    return bytes;
  }

  bool Write(const Path& path, std::string_view bytes) override {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
      const ssize_t count =
          TEMP_FAILURE_RETRY(write(file.Descriptor(), bytes.data(), bytes.size()));
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Two ticks back, the age is no longer below the one tick that Stat tests.
    const nanoseconds dated = Now() - 2 * kFileTimeTick;
    // 1,500,000,000 ns becomes 1 s and 500,000,000 ns.
    const timespec time{dated / seconds(1), (dated % seconds(1)).count()};
    futimens(file.Descriptor(), std::array{time, time}.data());
    // This comes last so that it covers the new date as well as the bytes.
    return fsync(file.Descriptor()) == 0;
  }

  bool CreateEmpty(const Path& path) override {
    // The temporary closes the file at once. An existing file is emptied.
    return OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).IsOpen();
  }

  bool Rename(const Path& from, const Path& to) override {
    // An existing target is replaced in one step, so other processes see either the old file or
    // the new one.
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
};

}  // namespace

FileSystem& NativeFileSystem() {
  static PosixFileSystem files;
  return files;
}

Path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path DefaultBackupParent() { return {}; }

}  // namespace tarnvale
