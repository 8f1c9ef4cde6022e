#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "game/store/committer.h"
#include "platform/file_system.h"
#include "support/gbk_text.h"
#include "support/ini/ini_document.h"

namespace tarnvale {

// The INI files under the data folder. They are the only truth: administrators edit and restore
// them while the game runs, so a file stays in memory only as long as its size and time stay the
// same. All access goes through a Transaction.
class GameStore {
 public:
  GameStore(FileSystem& files, const Path& dataFolder);

  const Path& Folder() const { return folder_; }

  // Waits for the transaction that is under way. Later ones must leave the files alone.
  void Close();

 private:
  friend class Transaction;

  struct File {
    Path path;
    IniDocument document{};
    std::optional<FileInfo> info = std::nullopt;  // of the document's bytes; none if unknown
    bool opened = false;                          // by the current transaction
    bool changed = false;                         // likewise
  };

  bool Refresh(File& file);

  FileSystem& disk_;
  Path folder_;
  std::mutex mutex_;
  bool closed_ = false;
  Committer committer_;
  std::map<GbkText, File> files_;
};

// Sole use of the store for as long as it lives. Its reads see its own writes, and Commit stores
// all of them or none. Files go by their names under the data folder, with backslashes.
//
// No operation reports a failure: the first is remembered and makes Commit fail. So a command is
// written without error handling, and what it made of an unreadable file is thrown away.
class Transaction {
 public:
  // What the Windows profile functions would return at most.
  static constexpr std::size_t kMaxValueSize = 10239;

  explicit Transaction(GameStore& store);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // The folder may then belong to another store, and this transaction must not be used.
  bool StoreIsClosed() const { return store_.closed_; }

  bool Exists(const GbkText& file);

  // An absent item is the empty text.
  GbkText Read(const GbkText& file, const GbkText& section, const GbkText& key);
  // Without Read's limit: for lists, which are written back.
  GbkText ReadWhole(const GbkText& file, const GbkText& section, const GbkText& key);
  void ForEachLine(const GbkText& file, const GbkText& section,
                   const std::function<void(const IniLine&)>& visit);

  // A name or value that a file cannot hold is a failure.
  void Write(const GbkText& file, const GbkText& section, const GbkText& key, const GbkText& value);
  void WriteAll(const GbkText& file, const GbkText& section, std::span<const IniItem> items);
  void Create(const GbkText& file, const GbkText& contents);
  void DeleteIniKey(const GbkText& file, const GbkText& section, const GbkText& key);

  // Finishes an interrupted commit now, so that the folder holds whole commands only.
  // False when it could not.
  bool Settle();

  // The transaction's last operation. With writes to store, it also fails when a file that it used
  // has been changed from outside meanwhile.
  CommitResult Commit();

 private:
  GameStore::File& Open(const GbkText& name);
  template <typename Operation>
  void Edit(const GbkText& name, Operation operation);
  void Fail(const Path& file);
  std::optional<Path> ChangedFromOutside() const;

  GameStore& store_;
  std::lock_guard<std::mutex> lock_;
  std::vector<GameStore::File*> opened_;
  std::optional<Path> failure_;
};

}  // namespace tarnvale
