#pragma once

#include <cstdint>
#include <optional>

#include "support/gbk_text.h"
#include "support/json/json_value.h"

namespace tarnvale {

struct ButtonOptions {
  std::int32_t actionType = 2;
  std::optional<GbkText> id = std::nullopt;  // else twelve random letters
  bool enter = false;
  bool reply = false;
  std::int32_t style = 0;
  std::int32_t permissionType = 2;
  GbkText userIds{};  // separated by ","
  GbkText visitedLabel = "visited"_gbk;
  GbkText unsupportedTips = "不支持此操作"_gbk;
};

// Builds the JSON of a markdown message's keyboard, button by button and row by row.
// Copies share the document, each with its own position.
class KeyboardBuilder {
 public:
  // NextButton starts a new row after this many buttons; 0 means never.
  void SetRowLimit(int limit) { rowLimit_ = limit; }
  int RemainingInRow() const { return rowLimit_ > 0 ? rowLimit_ - column_ : 0; }

  GbkText ToJson() const;

  // These write at the current position and stay there.
  void AddButton(const GbkText& label, const GbkText& data, const ButtonOptions& options = {});
  void SetButtonText(const GbkText& key, const GbkText& value);
  void SetButtonInt(const GbkText& key, std::int32_t value);
  void SetButtonBool(const GbkText& key, bool value);

  void NextButton();
  void NextColumn() { ++column_; }
  void NewRow(bool onlyWhenNotEmpty = false);

 private:
  GbkText PathOf(const GbkText& key) const;

  JsonValue json_ = JsonValue::MakeObject();
  int row_ = 0;
  int column_ = 0;
  int rowLimit_ = 0;
};

// Three lists separated by ",": labels, with a backslash and an n between rows; the command that
// each button sends; and a 1 for each button that sends it at once.
GbkText BuildMenuKeyboard(const GbkText& labelRows, const GbkText& commands,
                          const GbkText& enterSwitches);

enum class LetterCase { kLower, kUpper, kMixed };

// Both have a generator of their own, so they leave the game's alone.
GbkText RandomLetters(int count, LetterCase letterCase = LetterCase::kLower);
// A `high` of 0 stands for the largest integer. No result lies more than 32767 above `low`.
std::int32_t RandomInRange(std::int32_t low, std::int32_t high);

}  // namespace tarnvale
