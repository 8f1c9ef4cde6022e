#pragma once

#include "game/store/player_record.h"

namespace tarnvale {

// The bounds of the random gain of 修炼 or 开采.
struct GainRange {
  Item min;
  Item max;
};

// What the administrator sets. Nothing is remembered, so an edit holds from the next use on.
class Settings {
 public:
  explicit Settings(Transaction& store) : store_(store) {}

  GainRange Gain(Balance balance) const;
  Item AutoBackup() const {
    return {store_, "修仙设置\\修仙备份.ini"_gbk, "修仙备份"_gbk, "状态"_gbk};
  }

  Item OwnerUserId() const { return Plugin("OwnerUserId"_gbk); }
  Item PluginDescription() const { return Plugin("PluginDescription"_gbk); }
  Item WelcomeTemplateId() const { return Plugin("WelcomeTemplateId"_gbk); }
  Item WelcomeKeyboardId() const { return Plugin("WelcomeKeyboardId"_gbk); }
  Item BackupRoot() const { return Plugin("BackupRoot"_gbk); }

  // Writes each file that is missing. One that exists stays as it is, even if it lacks a key.
  void WriteMissingFiles() const;

 private:
  static const GbkText& PluginFile() { return "修仙设置\\插件设置.ini"_gbk; }
  Item Plugin(const GbkText& key) const { return {store_, PluginFile(), "Plugin"_gbk, key}; }

  Transaction& store_;
};

}  // namespace tarnvale
