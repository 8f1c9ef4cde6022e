#include "host/settings_window.h"

#include "game/store/settings.h"
#include "support/text_utilities.h"

namespace tarnvale {
namespace {

Item ItemOf(SettingsWindow::Bound bound, Transaction& store) {
  using enum SettingsWindow::Bound;
  const bool ofCultivation = bound == kCultivationGainMin || bound == kCultivationGainMax;
  const GainRange range =
      Settings(store).Gain(ofCultivation ? Balance::kCultivation : Balance::kSpiritStones);
  return bound == kCultivationGainMin || bound == kStoneGainMin ? range.min : range.max;
}

}  // namespace

bool SettingsWindow::Accepts(const GbkText& text) {
  const GbkText digits = text.StartsWith("-"_gbk) ? text.WithoutFirst("-"_gbk) : text;
  return digits.Empty() || (IsAllDigits(digits) && ToInt64Checked(text));
}

GbkText SettingsWindow::Read(Bound bound) const {
  return transactor_.Read([&](Transaction& store) { return ItemOf(bound, store).Text(); });
}

bool SettingsWindow::Save(Bound bound, const GbkText& text) const {
  if (text == "-"_gbk) return false;  // only the start of a number
  return transactor_.Run([&](Transaction& store, Outbox&) { ItemOf(bound, store).Set(text); });
}

bool SettingsWindow::SwitchAutoBackup(bool on) const {
  const bool saved = transactor_.Run([&](Transaction& store, Outbox& outbox) {
    Settings(store).AutoBackup().Set(on);
    if (!on) outbox.emplace_back(LogLine{"『修仙备份』→关闭修仙自动备份成功！"_gbk});
  });
  if (!saved) return false;
  if (on) {
    backup_.Start();
  } else {
    backup_.Stop();
  }
  return true;
}

}  // namespace tarnvale
