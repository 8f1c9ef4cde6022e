#include "host/backup_copy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/stamps.h"
#include "game/store/data_folder.h"
#include "game/store/settings.h"
#include "support/date_time.h"
#include "support/paths.h"

namespace tarnvale {
namespace {

// A folder's contents in memory, so that the game waits for the reading only and not for a slow
// backup drive.
struct Tree {
  Path name;
  std::optional<std::string> bytes = std::nullopt;  // none for a folder
  std::vector<Tree> children{};
};

std::optional<Tree> ReadTree(FileSystem& files, const Path& path) {
  const std::optional<FileInfo> info = files.Stat(path);
  if (!info) return std::nullopt;
  Tree tree = {.name = path.filename()};
  if (info->kind != FileInfo::Kind::kFolder) {
    tree.bytes = files.Read(path);
    return tree.bytes ? std::optional(std::move(tree)) : std::nullopt;
  }

  const std::optional<std::vector<Path>> paths = files.List(path);
  if (!paths) return std::nullopt;
  for (const Path& childPath : *paths) {
    std::optional<Tree> child = ReadTree(files, childPath);
    if (!child) return std::nullopt;
    tree.children.push_back(std::move(*child));
  }
  return tree;
}

bool WriteTree(FileSystem& files, const Tree& tree, const Path& path) {
  if (tree.bytes) return files.Write(path, *tree.bytes);
  return MakeDirTree(path, files) && std::ranges::all_of(tree.children, [&](const Tree& child) {
           return WriteTree(files, child, path / child.name);
         });
}

// Windows renames no folder while a virus scanner is still at one of its new files, and here
// nobody waits for us.
bool RenamePatiently(FileSystem& files, const Path& from, const Path& to) {
  constexpr int kAttempts = 20;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (files.Rename(from, to)) return true;
  }
  return false;
}

// An earlier copy goes only once the new one has its place.
bool MoveIntoPlace(FileSystem& files, const Path& copy, const Path& target) {
  const Path previous = Path(target) += ".previous";
  const std::optional<FileInfo> earlier = files.Stat(target);
  if (!earlier) return false;
  if (earlier->Exists() && !(files.Remove(previous) && RenamePatiently(files, target, previous))) {
    return false;
  }
  if (!RenamePatiently(files, copy, target)) {
    files.Rename(previous, target);
    return false;
  }
  files.Remove(previous);
  return true;
}

// The copy gets its real name only when it is whole.
bool ReplaceFolder(FileSystem& files, const Tree& tree, const Path& target) {
  const Path unfinished = Path(target) += ".unfinished";
  const bool done = files.Remove(unfinished) && WriteTree(files, tree, unfinished) &&
                    MoveIntoPlace(files, unfinished, target);
  if (!done) files.Remove(unfinished);
  return done;
}

// A root that is not absolute lies in the host's folder.
Path BackupRoot(const GbkText& setting, const Path& hostFolder) {
  if (setting.Empty()) return hostFolder / DefaultBackupParent() / ToPath("修仙备份"_gbk);
  // MinGW's paths do not know that a network share is absolute.
  const bool isShare = setting.StartsWith("\\\\"_gbk) || setting.StartsWith("//"_gbk);
  Path root = ToPath(setting);
  if (root == root.root_name()) root += "\\";  // "D:" alone is that drive's current folder
  return isShare ? root : hostFolder / root;
}

Path HourFolder(DateTime now) {
  return ToPath(Format("{}\\{}：00"_gbk, DayKey(now), ToCalendar(now).hour));
}

}  // namespace

bool MakeBackupCopy(const Environment& environment, const Transactor& transactor) {
  const Path hourFolder = HourFolder(environment.clock.Now());
  const Path dataFolder = DataFolder(environment.hostFolder);
  GbkText setting;
  std::optional<Tree> tree;
  const bool read = transactor.Run([&](Transaction& store, Outbox&) {
    setting = Settings(store).BackupRoot().Text();
    if (store.Settle()) tree = ReadTree(environment.files, dataFolder);
  });

  const Path root = BackupRoot(setting, environment.hostFolder);
  return read && tree && !IsWithin(root, dataFolder) &&
         ReplaceFolder(environment.files, *tree, root / hourFolder / tree->name);
}

}  // namespace tarnvale
