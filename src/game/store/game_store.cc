/*
 * Keeps parsed INI files in memory and lets one transaction at a time read and edit them. Open
 * settles an interrupted commit that concerns the file, reads the file again if the disk has moved
 * on, and notes it as used; edits then touch only the document in memory. Commit hands the changed
 * documents to the committer, which calls back before the commit counts to learn whether a used
 * file differs on disk. The destructor forgets what was edited but not stored.
 */
#include "game/store/game_store.h"

#include <utility>

#include "support/ini/ini_encoding.h"
#include "support/paths.h"

namespace tarnvale {
namespace {

// Missing info on either side counts as a difference, so a file whose state is unknown is read
// again.
bool IsSameVersion(const std::optional<FileInfo>& a, const std::optional<FileInfo>& b) {
  return a && b && a->kind == b->kind && a->size == b->size && a->modified == b->modified;
}

}  // namespace

GameStore::GameStore(FileSystem& files, const Path& dataFolder)
    : disk_(files), folder_(dataFolder), committer_(files, dataFolder) {}

void GameStore::Close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
}

bool GameStore::Refresh(File& file) {
  const std::optional<FileInfo> info = disk_.Stat(file.path);
  if (IsSameVersion(info, file.info) && !file.info->justChanged) return true;

  // The old state goes first, so that a failure below leaves an empty document with unknown info,
  // and a later transaction tries the disk again.
  file.info.reset();
  file.document = IniDocument();
  if (!info) return false;
  if (info->Exists()) {
    std::optional<std::string> bytes = disk_.Read(file.path);
    // Saved as Unicode, a file has none of our sections. Taking it for empty would hand out every
    // player's id again.
    if (!bytes || IsSavedAsUnicode(*bytes)) return false;
    file.document = IniDocument(std::move(*bytes));
  }
  // This info was taken before the read, so a write that landed in between shows as a difference
  // at the next Stat. A file that does not exist gets here too: it is an empty document and no
  // failure.
  file.info = info;
  return true;
}

Transaction::Transaction(GameStore& store) : store_(store), lock_(store.mutex_) {}

// The flags are reset while the mutex is still held, as lock_ is destroyed only after this body.
Transaction::~Transaction() {
  for (GameStore::File* file : opened_) {
    if (file->changed) file->info.reset();  // not stored: the next use reads the file again
    file->opened = file->changed = false;
  }
}

GameStore::File& Transaction::Open(const GbkText& name) {
  auto entry = store_.files_.find(name);
  if (entry == store_.files_.end()) {
    entry = store_.files_.emplace(name, GameStore::File{store_.folder_ / ToPath(name)}).first;
  }
  GameStore::File& file = entry->second;
  // Refreshing a second time could discard this transaction's own edits.
  if (file.opened) return file;

  // The map never moves its entries, so the pointer stays good while more files are added. Listing
  // comes before flagging: if push_back threw after the flag was set, no destructor would reset
  // it.
  opened_.push_back(&file);
  file.opened = true;
  if (failure_) return file;  // nothing will come of this transaction, so spare the disk
  if (const auto obstacle = store_.committer_.SettleBeforeReading(file.path)) {
    Fail(*obstacle);
  } else if (!store_.Refresh(file)) {
    Fail(file.path);
  }
  return file;
}

template <typename Operation>
void Transaction::Edit(const GbkText& name, Operation operation) {
  GameStore::File& file = Open(name);
  const bool changedBefore = std::exchange(file.changed, true);  // in case the edit throws
  const IniDocument::Edit edit = operation(file.document);
  // An edit that changes nothing leaves the flag as it was, so by itself it causes no write, yet
  // it does not hide an earlier change.
  file.changed = changedBefore || edit == IniDocument::Edit::kChanged;
  if (edit == IniDocument::Edit::kRefused) Fail(file.path);
}

void Transaction::Fail(const Path& file) {
  if (!failure_) failure_ = file;
}

bool Transaction::Exists(const GbkText& file) {
  const GameStore::File& opened = Open(file);
  // A file that this transaction has changed counts as existing before Commit has put it on disk.
  return opened.changed || (opened.info && opened.info->Exists());
}

GbkText Transaction::Read(const GbkText& file, const GbkText& section, const GbkText& key) {
  return ReadWhole(file, section, key).Truncated(kMaxValueSize);
}

GbkText Transaction::ReadWhole(const GbkText& file, const GbkText& section, const GbkText& key) {
  return Open(file).document.Get(section, key);
}

void Transaction::ForEachLine(const GbkText& file, const GbkText& section,
                              const std::function<void(const IniLine&)>& visit) {
  Open(file).document.ForEachLine(section, visit);
}

void Transaction::Write(const GbkText& file, const GbkText& section, const GbkText& key,
                        const GbkText& value) {
  Edit(file, [&](IniDocument& document) { return document.Set(section, key, value); });
}

void Transaction::WriteAll(const GbkText& file, const GbkText& section,
                           std::span<const IniItem> items) {
  Edit(file, [&](IniDocument& document) { return document.SetAll(section, items); });
}

void Transaction::Create(const GbkText& file, const GbkText& contents) {
  Edit(file, [&](IniDocument& document) {
    document = IniDocument(contents.Bytes());
    // Reported as changed whatever the contents, so that even an empty file reaches the committer.
    return IniDocument::Edit::kChanged;
  });
}

void Transaction::DeleteIniKey(const GbkText& file, const GbkText& section, const GbkText& key) {
  Edit(file, [&](IniDocument& document) { return document.Erase(section, key); });
}

bool Transaction::Settle() {
  const std::optional<Path> obstacle = store_.committer_.Settle();
  if (obstacle) Fail(*obstacle);
  return !obstacle;
}

// We may have read a file while an administrator was copying over it, and must not put what we
// made of that half in the place of their whole.
std::optional<Path> Transaction::ChangedFromOutside() const {
  // Files that were only read are checked as well, since the values to be written may rest on
  // them.
  for (const GameStore::File* file : opened_) {
    if (!IsSameVersion(store_.disk_.Stat(file->path), file->info)) return file->path;
  }
  return std::nullopt;
}

CommitResult Transaction::Commit() {
  if (failure_) return {.stored = false, .trouble = failure_};

  std::vector<Committer::Replacement> replacements;
  for (const GameStore::File* file : opened_) {
    // A replacement only views the bytes, so the documents must stay untouched until the committer
    // returns.
    if (file->changed) replacements.push_back({file->path, file->document.Bytes()});
  }
  CommitResult result =
      store_.committer_.Commit(replacements, [this] { return ChangedFromOutside(); });
  // The changed flags stay set here even if the commit counts, so the destructor forgets the info
  // and the next use goes back to the disk.
  if (result.trouble) return result;

  for (GameStore::File* file : opened_) {
    if (!file->changed) continue;
    // With the new file's info on record, the next transaction can use the document without
    // reading it.
    file->info = store_.disk_.Stat(file->path);
    file->changed = false;
  }
  return result;
}

}  // namespace tarnvale
