/*
 * Builds the items for the gain bounds and writes default setting files where they are missing.
 */
#include "game/store/settings.h"

namespace tarnvale {

GainRange Settings::Gain(Balance balance) const {
  const GbkText& name = balance == Balance::kCultivation ? "获得修为"_gbk : "获得灵石"_gbk;
  // The name serves as file name and section alike: the bounds for 获得修为 are 下限 and 上限 in section
  // 获得修为 of 修仙设置\获得修为.ini.
  const GbkText file = Format("修仙设置\\{}.ini"_gbk, name);
  return {.min = {store_, file, name, "下限"_gbk}, .max = {store_, file, name, "上限"_gbk}};
}

void Settings::WriteMissingFiles() const {
  constexpr int kDefaultMinGain = 2500;
  constexpr int kDefaultMaxGain = 5000;
  for (const Balance balance : {Balance::kCultivation, Balance::kSpiritStones}) {
    const GainRange range = Gain(balance);
    // Both bounds share one file, so looking at one is enough.
    if (range.min.FileExists()) continue;
    range.min.Set(kDefaultMinGain);
    range.max.Set(kDefaultMaxGain);
  }
  if (!AutoBackup().FileExists()) AutoBackup().Set(false);
  if (!store_.Exists(PluginFile())) {
    // An editor takes a file of plain ASCII for UTF-8, and would save a Chinese path as that.
    store_.Create(PluginFile(), "; 修改后请仍以 ANSI（GBK）编码保存本文件\r\n"_gbk);
    // Runs only for a file created just now, so values already entered are not wiped.
    for (const Item& item : {OwnerUserId(), PluginDescription(), WelcomeTemplateId(),
                             WelcomeKeyboardId(), BackupRoot()}) {
      item.Clear();
    }
  }
}

}  // namespace tarnvale
