#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/file_system.h"

namespace tarnvale {

struct CommitResult {
  bool stored = true;
  // The file that could not be read or written. A commit can be stored and still name one: then
  // its new contents are safe on disk and wait to be moved into place.
  std::optional<Path> trouble = std::nullopt;
};

// Replaces several files of the data folder so that all of them change or none does, whichever
// operation fails and wherever the process is killed:
//
//   1. each file is written and flushed under a staging name;
//   2. a marker is created: from here on the commit counts;
//   3. the staged files are renamed over the real ones;
//   4. the marker is removed.
//
// So staged files with a marker are to be renamed, and staged files without one are rubbish.
// A single file needs no marker. One thread at a time.
class Committer {
 public:
  struct Replacement {
    Path file;
    std::string_view bytes;
  };

  Committer(FileSystem& files, Path dataFolder);

  // Names a file that calls the commit off. It is asked at the last moment before step 2.
  using Veto = std::function<std::optional<Path>()>;

  CommitResult Commit(std::span<const Replacement> replacements, const Veto& veto);

  // Finishes or clears away an interrupted commit. Gives the file that stands in the way, if any.
  [[nodiscard]] std::optional<Path> Settle();

  // Settles only if the interrupted commit has to do with this file, so that the others can be
  // read while one is stuck.
  [[nodiscard]] std::optional<Path> SettleBeforeReading(const Path& file);

 private:
  CommitResult Replace(std::span<const Replacement> replacements, const Veto& veto);

  FileSystem& files_;
  Path dataFolder_;
  Path marker_;
  bool settled_ = false;  // known to have neither staged files nor a marker
};

}  // namespace tarnvale
