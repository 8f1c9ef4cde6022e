#pragma once

#include <stop_token>
#include <utility>

#include "host/backup_thread.h"
#include "host/transactor.h"

namespace tarnvale {

// What the settings window shows and does. The platform's view only draws it and forwards clicks.
class SettingsWindow {
 public:
  enum class Bound { kCultivationGainMin, kCultivationGainMax, kStoneGainMin, kStoneGainMax };

  SettingsWindow(const Transactor& transactor, BackupThread& backup, std::stop_token closing)
      : transactor_(transactor), backup_(backup), closing_(std::move(closing)) {}

  // Whether an edit box may hold this text: a signed 64-bit integer, or the start of one.
  static bool Accepts(const GbkText& text);

  static const GbkText& SavedMessage() { return "设置成功"_gbk; }
  static const GbkText& FailedMessage() { return "设置失败"_gbk; }

  GbkText Read(Bound bound) const;
  bool IsAutoBackupOn() const { return tarnvale::IsAutoBackupOn(transactor_); }
  // Says when the plug-in has gone, and the window must go too.
  const std::stop_token& Closing() const { return closing_; }

  // False when the setting could not be stored; nothing has changed then.
  bool Save(Bound bound, const GbkText& text) const;
  bool SwitchAutoBackup(bool on) const;

 private:
  const Transactor& transactor_;
  BackupThread& backup_;
  std::stop_token closing_;
};

// Shows the window modally and returns when it is closed. False when none could be shown.
bool ShowSettingsWindow(const SettingsWindow& window);

}  // namespace tarnvale
