#include "support/keyboard_builder.h"

#include <limits>
#include <random>
#include <vector>

#include "support/format.h"
#include "support/numbers.h"

namespace tarnvale {

GbkText KeyboardBuilder::ToJson() const {
  return json_.ToText({}, {.escaping = JsonEscaping::kRequired});
}

void KeyboardBuilder::AddButton(const GbkText& label, const GbkText& data,
                                const ButtonOptions& options) {
  constexpr int kIdLength = 12;
  SetButtonText("id"_gbk, options.id ? *options.id : RandomLetters(kIdLength));
  SetButtonText("render_data.label"_gbk, label);
  SetButtonText("render_data.visited_label"_gbk, options.visitedLabel);
  SetButtonInt("render_data.style"_gbk, options.style);
  SetButtonInt("action.type"_gbk, options.actionType);
  SetButtonInt("action.permission.type"_gbk, options.permissionType);
  int index = 0;
  for (const GbkText& userId : options.userIds.Split(","_gbk)) {
    SetButtonText(Format("action.permission.specify_user_ids[{}]"_gbk, index++), userId);
  }
  SetButtonText("action.data"_gbk, data);
  SetButtonBool("action.enter"_gbk, options.enter);
  SetButtonBool("action.reply"_gbk, options.reply);
  SetButtonText("action.unsupport_tips"_gbk, options.unsupportedTips);
}

void KeyboardBuilder::SetButtonText(const GbkText& key, const GbkText& value) {
  json_.SetString(PathOf(key), value);
}

void KeyboardBuilder::SetButtonInt(const GbkText& key, std::int32_t value) {
  json_.SetInt64(PathOf(key), value);
}

void KeyboardBuilder::SetButtonBool(const GbkText& key, bool value) {
  json_.SetBool(PathOf(key), value);
}

void KeyboardBuilder::NextButton() {
  NextColumn();
  if (rowLimit_ > 0 && column_ >= rowLimit_) NewRow();
}

void KeyboardBuilder::NewRow(bool onlyWhenNotEmpty) {
  if (onlyWhenNotEmpty && column_ == 0) return;
  column_ = 0;
  ++row_;
}

GbkText KeyboardBuilder::PathOf(const GbkText& key) const {
  return Format("content.rows[{}].buttons[{}].{}"_gbk, row_, column_, key);
}

GbkText BuildMenuKeyboard(const GbkText& labelRows, const GbkText& commands,
                          const GbkText& enterSwitches) {
  const std::vector<GbkText> data = commands.Split(","_gbk);
  std::vector<GbkText> switches = enterSwitches.Split(","_gbk);
  switches.resize(data.size());

  KeyboardBuilder keyboard;
  std::size_t next = 0;
  for (const GbkText& row : labelRows.Split("\\n"_gbk)) {
    for (const GbkText& label : row.Split(","_gbk, data.size() - next)) {
      keyboard.AddButton(label, data[next], {.enter = ToInt32(switches[next]) == 1, .reply = true});
      keyboard.NextButton();
      ++next;
    }
    keyboard.NewRow(/*onlyWhenNotEmpty=*/true);
  }
  return keyboard.ToJson();
}

GbkText RandomLetters(int count, LetterCase letterCase) {
  std::string letters;
  for (int i = 0; i < count; ++i) {
    const bool lower = letterCase == LetterCase::kMixed ? RandomInRange(0, 1) == 1
                                                        : letterCase == LetterCase::kLower;
    letters += static_cast<char>(lower ? RandomInRange('a', 'z') : RandomInRange('A', 'Z'));
  }
  return GbkText(letters);
}

std::int32_t RandomInRange(std::int32_t low, std::int32_t high) {
  if (high == 0) high = std::numeric_limits<std::int32_t>::max();
  if (high <= low) return low;
  const std::int64_t choices = std::int64_t{high} - low + 1;
  thread_local std::mt19937 generator(std::random_device{}());
  const std::int64_t draw = std::uniform_int_distribution(0, 0x7FFF)(generator);
  return static_cast<std::int32_t>(low + draw % choices);
}

}  // namespace tarnvale
