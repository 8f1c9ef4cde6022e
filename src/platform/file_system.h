#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

using Path = std::filesystem::path;

// File times are coarser than writes: two changes this close together may get the same time.
inline constexpr std::chrono::milliseconds kFileTimeTick{50};

struct FileInfo {
  enum class Kind { kAbsent, kFile, kFolder };

  Kind kind = Kind::kAbsent;
  std::uint64_t size = 0;
  std::chrono::nanoseconds modified{};  // since an epoch of the platform's own
  bool justChanged = false;             // within kFileTimeTick of now

  bool Exists() const { return kind != Kind::kAbsent; }
};

// The one way to the disk, so that a test can fail any single operation.
// Every operation may be called from any thread.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // No result means that the disk could not tell, which is not the same as an absent file.
  virtual std::optional<FileInfo> Stat(const Path& path) = 0;

  virtual std::optional<std::string> Read(const Path& file) = 0;

  // Creates or overwrites the file and flushes it. The file is dated back by more than
  // kFileTimeTick, so that any later change by someone else shows in its time.
  virtual bool Write(const Path& file, std::string_view bytes) = 0;

  // Cannot half succeed: false means that no file was created.
  virtual bool CreateEmpty(const Path& file) = 0;

  // False when a Rename over this file is bound to fail: on Windows, while it is read-only or
  // another program holds it open.
  virtual bool CanReplace(const Path& /*file*/) { return true; }

  // Moves a file or folder in one step, replacing a file that stands at `to`.
  virtual bool Rename(const Path& from, const Path& to) = 0;

  // Removes a file or a whole tree. True also when there was nothing.
  virtual bool Remove(const Path& path);

  // Creates the folder and its missing parents. True when it exists afterwards.
  virtual bool MakeFolders(const Path& folder);

  // The paths directly inside a folder. A folder that does not exist is empty.
  virtual std::optional<std::vector<Path>> List(const Path& folder);

 protected:
  bool IsFolder(const Path& path) {
    return Stat(path).value_or(FileInfo()).kind == FileInfo::Kind::kFolder;
  }
};

FileSystem& NativeFileSystem();

// The folder of the running process's executable, which is the host and not the plug-in.
Path ExecutableFolder();

// Where backups go unless the administrator says otherwise; empty for the host's own folder.
Path DefaultBackupParent();

// Whether `path`, which need not exist, is `folder` or lies below it, however either is spelt.
bool IsWithin(const Path& path, const Path& folder);

}  // namespace tarnvale
