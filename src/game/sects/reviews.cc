/*
 * Takes requests for sect names and introductions and lets them be listed and approved, with a
 * queue for each kind. The public commands choose the kind, and Request, List and Approve do the
 * work for both. For a request the text is judged first, but the objection is handed to Request,
 * which voices it after its own earlier checks.
 */
#include "game/sects/reviews.h"

#include "game/sects/refusals.h"
#include "game/store/review_queue.h"
#include "support/text_utilities.h"

namespace tarnvale {
namespace {

// A Chinese character takes two bytes in GBK, so 12 bytes are the 6 characters that the refusal
// speaks of, and 32 are 16.
constexpr std::size_t kMaxNameBytes = 12;
constexpr std::size_t kMaxIntroBytes = 32;

struct Objection {
  GbkText line;
  Lead lead = Lead::kLineBreak;
};

std::optional<Objection> ObjectToName(const GbkText& name) {
  if (!IsChineseText(name)) return Objection{"宗门名称只能是汉字"_gbk};
  if (name.Size() > kMaxNameBytes) return Objection{"宗门名称长度不能超过6字"_gbk};
  return std::nullopt;
}

std::optional<Objection> ObjectToIntro(const GbkText& intro) {
  if (intro.Size() > kMaxIntroBytes) return Objection{"宗门简介长度不能超过16字"_gbk};
  if (intro.Empty()) return Objection{"宗门简介不能为空"_gbk, Lead::kNone};
  if (!CanBeListField(intro)) return Objection{"宗门简介含有不支持的字符"_gbk};
  return std::nullopt;
}

// "名称" or "简介".
GbkText ShortLabelOf(SectText kind) { return LabelOf(kind).WithoutFirst("宗门"_gbk); }

void Request(Turn& turn, SectText kind, const std::optional<Objection>& objection) {
  if (const auto refusal = OfficerRefusal(turn.sender, NotInSect())) return turn.Reply(*refusal);
  const SectId sect = Membership(turn.sender).Sect();
  const ReviewQueue queue(turn.store, kind);
  // Comes before the objection, so a second request on one day hears this even if its text is bad.
  // An objection returns before File and thus does not use up the day. Day keys change at
  // midnight: after a request late in the evening this check passes again next morning.
  if (queue.RequestDay(sect) == turn.Today()) return turn.Reply(Notice(13, "请明天再来"_gbk));
  if (objection) return turn.Reply(Notice(13, objection->line), objection->lead);
  // Still needed after the day check, for a request from an earlier day that nobody has approved
  // yet.
  if (queue.IsPending(sect)) return turn.Reply(Notice(LabelOf(kind) + "还在审核中"_gbk));

  queue.File(sect, turn.argument, turn.Today());
  turn.Reply(Notice(14, "申请成功"_gbk, "请等待审核"_gbk));
}

void List(Turn& turn, SectText kind) {
  Card card(15);
  card.Line("{}审核列表{}"_gbk, LabelOf(kind), card.RuleText());
  for (const auto& [sect, text] : ReviewQueue(turn.store, kind).Requests()) {
    card.Bare("●宗门ID：{}"_gbk, sect).Line("审核{}：{}"_gbk, ShortLabelOf(kind), text).Rule();
  }
  turn.Reply(card);
}

void Approve(Turn& turn, SectText kind) {
  if (!ReviewQueue(turn.store, kind).Approve(turn.argument)) {
    return turn.Reply(Notice(11, Format("该宗门没有{}待审核"_gbk, ShortLabelOf(kind))));
  }
  turn.Reply(Notice(LabelOf(kind) + "审核通过"_gbk));
}

}  // namespace

void RequestSectName(Turn& turn) { Request(turn, SectText::kName, ObjectToName(turn.argument)); }
void RequestSectIntro(Turn& turn) { Request(turn, SectText::kIntro, ObjectToIntro(turn.argument)); }
void ListNameRequests(Turn& turn) { List(turn, SectText::kName); }
void ListIntroRequests(Turn& turn) { List(turn, SectText::kIntro); }
void ApproveSectName(Turn& turn) { Approve(turn, SectText::kName); }
void ApproveSectIntro(Turn& turn) { Approve(turn, SectText::kIntro); }

}  // namespace tarnvale
