#include "host/plugin.h"

#include <utility>

#include "game/command_table.h"
#include "game/store/data_folder.h"
#include "game/store/player_registry.h"
#include "game/store/settings.h"
#include "support/paths.h"

namespace tarnvale {

Plugin::Plugin(Environment environment)
    : environment_(std::move(environment)),
      store_(environment_.files, DataFolder(environment_.hostFolder)),
      transactor_(store_, hostApiInstance_),
      backup_(environment_, transactor_) {}

GbkText Plugin::Description() const {
  return transactor_.Read(
      [](Transaction& store) { return Settings(store).PluginDescription().Text(); });
}

void Plugin::Enable() {
  // Apart, so that trouble with the players' files does not leave the game without settings.
  transactor_.Run([&](Transaction& store, Outbox&) {
    for (const Path& folder : StoreFolders(store_.Folder())) {
      MakeDirTree(folder, environment_.files);
    }
    store.Settle();
    const Item playerCount = PlayerRegistry(store).PlayerCount();
    if (playerCount.Int32() < 0) playerCount.Set(0);
  });
  transactor_.Run([](Transaction& store, Outbox&) { Settings(store).WriteMissingFiles(); });
  if (IsAutoBackupOn(transactor_)) backup_.Start();
}

void Plugin::Uninit() {
  // Counted first: a call that we send on its way lets go of us before it has left the library.
  const bool othersInside = weak_from_this().use_count() > 1;
  const bool backupEnded = backup_.Close(shared_from_this());
  if (othersInside || !backupEnded) library_.emplace();
  store_.Close();
  closing_.request_stop();
}

void Plugin::HandleChat(const FrontEnd& from, const GbkText& text) const {
  static const GbkText notStored = Notice("数据保存失败"_gbk, "请稍后再试"_gbk);
  transactor_.Run(
      [&](Transaction& store, Outbox& outbox) {
        HandleMessage(CommandTable(), from, text, environment_.clock.Now(), store, outbox);
      },
      {from.Reply(notStored)});
}

}  // namespace tarnvale
