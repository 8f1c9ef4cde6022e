#include "platform/file_system.h"

#include <system_error>

namespace tarnvale {

namespace fs = std::filesystem;

bool FileSystem::Remove(const Path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) fs::remove_all(path, error);
  return !error;
}

// Not create_directories: on Windows that cannot see the top of a network share.
bool FileSystem::MakeFolders(const Path& folder) {
  if (IsFolder(folder)) return true;
  if (folder.has_relative_path()) MakeFolders(folder.parent_path());
  std::error_code error;
  fs::create_directory(folder, error);
  return IsFolder(folder);
}

std::optional<std::vector<Path>> FileSystem::List(const Path& folder) {
  const std::optional<FileInfo> info = Stat(folder);
  if (!info) return std::nullopt;
  std::vector<Path> paths;
  if (info->kind != FileInfo::Kind::kFolder) return paths;

  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  if (error) return std::nullopt;
  return paths;
}

bool IsWithin(const Path& path, const Path& folder) {
  std::error_code error;
  Path ancestor = fs::weakly_canonical(path, error);
  if (error) ancestor = path.lexically_normal();
  for (; ancestor.has_relative_path(); ancestor = ancestor.parent_path()) {
    if (fs::equivalent(ancestor, folder, error)) return true;
  }
  return false;
}

}  // namespace tarnvale
