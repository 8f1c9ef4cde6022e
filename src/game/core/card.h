#pragma once

#include "support/format.h"
#include "support/gbk_text.h"

namespace tarnvale {

// A framed reply, put together line by line. It starts with its top rule.
//
//   Card(4).Bare("ID：{}"_gbk, 7).Line("修为：{}"_gbk, 500).Rule()
//
//   ────
//   ID：7
//   ┃修为：500
//   ────
class Card {
 public:
  static constexpr int kUsualWidth = 12;

  enum class Stroke { kLight, kHeavy };

  explicit Card(int width = kUsualWidth, Stroke top = Stroke::kLight)
      : width_(width), text_(RuleText(top)) {}

  // A title between two heavy rules, to head a list.
  static Card Titled(int width, const GbkText& title);

  // A line with the bar in front. The values take the places of the "{}" marks.
  template <typename... Values>
  Card& Line(const GbkText& pattern, const Values&... values) {
    return Bare("┃"_gbk + pattern, values...);
  }

  // A line without the bar.
  template <typename... Values>
  Card& Bare(const GbkText& pattern, const Values&... values) {
    text_ += "\r\n"_gbk + Format(pattern, values...);
    return *this;
  }

  Card& Rule() { return Bare(RuleText()); }
  Card& HeavyRule() { return Bare(RuleText(Stroke::kHeavy)); }

  // A rule of this card's width, for the few replies that put one in an odd place.
  GbkText RuleText(Stroke stroke = Stroke::kLight) const;

  operator const GbkText&() const { return text_; }  // NOLINT: a card is its text

 private:
  int width_;
  GbkText text_;
};

// The commonest reply: a few lines between two rules.
template <typename... Lines>
GbkText Notice(int width, const Lines&... lines) {
  Card card(width);
  (card.Line(lines), ...);
  return card.Rule();
}

template <typename... Lines>
GbkText Notice(const GbkText& first, const Lines&... more) {
  return Notice(Card::kUsualWidth, first, more...);
}

}  // namespace tarnvale
