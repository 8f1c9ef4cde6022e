#include "game/store/committer.h"

#include <tuple>
#include <utility>
#include <vector>

#include "game/store/data_folder.h"

namespace tarnvale {
namespace {

// Nothing that an administrator would call a file of their own, since leftovers are deleted.
constexpr std::string_view kStagedExtension = ".tarnvale-new";
constexpr std::string_view kMarkerName = "tarnvale-commit";

Path Staged(Path file) { return file += kStagedExtension; }

}  // namespace

Committer::Committer(FileSystem& files, Path dataFolder)
    : files_(files), dataFolder_(std::move(dataFolder)), marker_(dataFolder_ / kMarkerName) {}

CommitResult Committer::Commit(std::span<const Replacement> replacements, const Veto& veto) {
  if (replacements.empty()) return {};
  if (auto obstacle = Settle()) return {.stored = false, .trouble = std::move(obstacle)};

  settled_ = false;
  CommitResult result = Replace(replacements, veto);
  settled_ = !result.trouble;
  if (result.stored) return result;

  // Not left to Settle, which would rename them if a scanner kept the last marker in sight.
  for (const Replacement& replacement : replacements) files_.Remove(Staged(replacement.file));
  std::ignore = Settle();  // what stays now goes before the next commit
  return result;
}

CommitResult Committer::Replace(std::span<const Replacement> replacements, const Veto& veto) {
  std::vector<Path> staged;  // named now: a lack of memory must not end a commit that counts
  for (const auto& [file, bytes] : replacements) {
    // Found out now, a held file fails one message; found out after the marker, it holds up all.
    if (!files_.CanReplace(file) || !files_.Write(staged.emplace_back(Staged(file)), bytes)) {
      return {.stored = false, .trouble = file};
    }
  }
  if (auto file = veto()) return {.stored = false, .trouble = std::move(file)};
  const bool marked = replacements.size() > 1;
  if (marked && !files_.CreateEmpty(marker_)) return {.stored = false, .trouble = marker_};

  for (std::size_t i = 0; i < replacements.size(); ++i) {
    if (files_.Rename(staged[i], replacements[i].file)) continue;
    // Until the first file is in place the commit can still be taken back.
    const bool takenBack = i == 0 && (!marked || files_.Remove(marker_));
    return {.stored = !takenBack, .trouble = replacements[i].file};
  }
  if (marked && !files_.Remove(marker_)) return {.stored = true, .trouble = marker_};
  return {};
}

std::optional<Path> Committer::Settle() {
  if (settled_) return std::nullopt;
  const std::optional<FileInfo> marker = files_.Stat(marker_);
  if (!marker) return marker_;

  for (const Path& folder : StoreFolders(dataFolder_)) {
    const std::optional<std::vector<Path>> paths = files_.List(folder);
    if (!paths) return folder;
    for (const Path& staged : *paths) {
      if (staged.extension() != kStagedExtension) continue;
      Path file = Path(staged).replace_extension();
      if (!(marker->Exists() ? files_.Rename(staged, file) : files_.Remove(staged))) return file;
    }
  }
  if (marker->Exists() && !files_.Remove(marker_)) return marker_;
  settled_ = true;
  return std::nullopt;
}

std::optional<Path> Committer::SettleBeforeReading(const Path& file) {
  if (settled_) return std::nullopt;
  const std::optional<FileInfo> staged = files_.Stat(Staged(file));
  return staged && !staged->Exists() ? std::nullopt : Settle();
}

}  // namespace tarnvale
