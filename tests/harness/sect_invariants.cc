/*
 * Cross-checks the sect files, which record the same facts several times over. CheckSectInvariants
 * parses them into one SectFiles, walks the sects from 1 to the stored count and gathers their
 * members and applicants. It then compares these totals with the flags kept per player, and checks
 * the review queues last. The first mismatch throws.
 */
#include "harness/sect_invariants.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tarnvale {
namespace {

using Section = std::map<std::string, std::string>;
using Ids = std::multiset<std::string>;

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("the sect files disagree on " + what);
}

// "|1|2|" gives 1 and 2. The multiset keeps an id that is listed twice, so such a list cannot
// equal the unique keys from KeysWith.
Ids Listed(const std::string& list) {
  if (list.empty()) return {};
  Require(list.starts_with('|') && list.ends_with('|'), "the form of " + list);
  const std::vector<std::string> ids = SplitAt(list.substr(1), "|");
  return {ids.begin(), ids.end()};
}

Ids KeysWith(const Section& section, const std::string& value) {
  Ids keys;
  for (const auto& [key, candidate] : section) {
    if (candidate == value) keys.insert(key);
  }
  return keys;
}

struct SectFiles {
  // Must stay first, as the initializers below parse through it. Lookups with [] add empty entries
  // to the parsed copies, so what is absent reads as "" and the disk is untouched.
  const DataFiles& files;
  IniContents players = files.Parse("修仙宗门/玩家宗门.ini");
  IniContents info = files.Parse("修仙宗门/宗门信息.ini");
  IniContents positions = files.Parse("修仙宗门/宗门职位.ini");
  IniContents members = files.Parse("修仙宗门/宗门成员.ini");
  IniContents applicants = files.Parse("修仙宗门/宗门审核.ini");
  IniContents applications = files.Parse("修仙宗门/宗门申请.ini");
  IniContents settings = files.Parse("修仙宗门/宗门配置.ini");
  IniContents reviews = files.Parse("修仙宗门/宗门各项审核.ini");

  Ids CheckMembers(const std::string& sect) {
    Ids ids = Listed(members[sect]["宗门成员"]);
    Require(ids == KeysWith(players["玩家宗门"], sect), "the members of " + sect);
    Require(std::to_string(ids.size()) == info[sect]["宗门人数"] && ids.size() <= 30, "a size");

    Ids placed = KeysWith(positions[sect], "宗主");
    // Exactly one player may hold this rank, and it must be the one named in the record.
    Require(placed == Ids{info[sect]["宗主ID"]}, "the master of " + sect);
    Ids deputies = KeysWith(positions[sect], "副宗主");
    Require(deputies.size() == (settings[sect]["是否有副宗"] == "真" ? 1U : 0U), "a deputy");
    placed.merge(deputies);
    placed.merge(KeysWith(positions[sect], "成员"));
    // The size catches a player whose position is none of the three ranks, which the merged set
    // would miss.
    Require(placed == ids && positions[sect].size() == ids.size(), "the positions in " + sect);
    return ids;
  }

  Ids CheckApplicants(const std::string& sect) {
    Ids ids = Listed(applicants[sect]["申请列表"]);
    Require(ids == KeysWith(applications["申请中宗门"], sect), "the applicants to " + sect);
    return ids;
  }

  void CheckQueue(const std::string& kind) {
    Ids queued;
    for (const std::string& entry : Listed(reviews[kind]["申请列表"])) {
      Require(std::ranges::count(entry, ':') == 1, "the form of " + entry);
      // The part before the colon is the sect: "3:x" queues sect 3.
      queued.insert(entry.substr(0, entry.find(':')));
    }
    Ids pending;
    for (auto& [sect, items] : reviews) {
      if (items[kind] == "审核中") pending.insert(sect);
    }
    Require(queued == pending, "the queue " + kind);
  }
};

}  // namespace

void CheckSectInvariants(const DataFiles& files) {
  SectFiles sects{files};
  Ids members;
  Ids applicants;
  // The leading zero turns an absent count into 0 and leaves 12 as 12.
  const int count = std::stoi("0" + sects.info["宗门数"]["当前宗门数"]);
  for (int number = 1; number <= count; ++number) {
    const std::string sect = std::to_string(number);
    const int level = std::stoi(sects.info[sect]["宗门等级"]);
    Require(sects.info[sect]["宗门ID"] == sect && level >= 1 && level <= 10, "the record " + sect);
    members.merge(sects.CheckMembers(sect));
    applicants.merge(sects.CheckApplicants(sect));
  }
  // Catches a player flagged as a member whom none of the counted sects lists.
  Require(members == KeysWith(sects.players["是否有宗门"], "真"), "who is in a sect");
  Require(applicants == KeysWith(sects.applications["申请中"], "真"), "who is applying");
  sects.CheckQueue("宗门名称");
  sects.CheckQueue("宗门简介");
}

}  // namespace tarnvale
