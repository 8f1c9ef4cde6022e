/*
 * Drives the built module through its exported calls and judges it by return codes, by the calls
 * that reach the recording host and by the data files. The fixture has already loaded and enabled
 * a module on an empty data folder when a test begins. Load replaces that module but keeps the
 * files, so a test can prepare settings first or carry players over. Taking the host's calls also
 * empties the record.
 */
#include <future>
#include <semaphore>
#include <set>
#include <thread>

#include "harness/sect_invariants.h"
#include "module/loaded_module.h"

namespace tarnvale {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Exports : public LoadedModule {};

TEST_F(Exports, GreetTheHost) {
  EXPECT_STREQ(plugin->GetPluginVersion(), "1.2.7");
  std::string fitting;
  // The character takes two bytes in GBK, so 127 of them take 254 bytes and one more would take
  // 256. The greeting must drop the last one whole instead of cutting it in half.
  for (int i = 0; i < 127; ++i) fitting += "仙";
  files.Set("修仙设置/插件设置.ini", "Plugin", "PluginDescription", fitting + "仙");
  const PluginModule::Greeting greeting = Load();
  EXPECT_EQ(greeting.result, 1);
  EXPECT_EQ(greeting.name, "Tarnvale");
  EXPECT_EQ(greeting.description, fitting);
}

TEST_F(Exports, PlayOnWithoutATableAndDoNothingWithoutInit) {
  // The fixture has already called Init, so that has to be undone before the calls below count as
  // coming too early.
  plugin->Uninit();
  plugin->Enable();
  EXPECT_EQ(plugin->FriendMessage("EARLY", "M", "修炼"), 0);
  EXPECT_EQ(plugin->Setting(), 0);

  // This text is no function table. Init answers 0, yet the next message still registers its user,
  // while no call reaches the host.
  EXPECT_EQ(plugin->Init("abc"_gbk).result, 0);
  EXPECT_EQ(plugin->FriendMessage("A", "M", "修炼"), 0);
  EXPECT_EQ(plugin->GuildMessage("修炼"), 0);
  EXPECT_EQ(plugin->GroupMessage("", "", "", ""), 0);
  EXPECT_THAT(host.Take(), IsEmpty());
  // EARLY is missing because its message came before Init, and the group message without a user
  // has used up no ID.
  EXPECT_EQ(files.Read("修仙ID.ini"), "[修仙ID]\r\nA=1\r\n[当前ID数]\r\n当前ID数=1\r\n");
}

TEST_F(Exports, ServeANewcomerInBothChatsAndEitherConvention) {
  // Equal limits turn the random gain into a known number, here 30 and below 40.
  files.Write("修仙设置/获得修为.ini", "[获得修为]\r\n下限=30\r\n上限=30\r\n");
  files.Write("修仙设置/获得灵石.ini", "[获得灵石]\r\n下限=40\r\n上限=40\r\n");
  const std::string tail =
      "\r\n───────────\r\n【宗门信息】\r\n┃宗门：无\r\n───────────\r\n┃性别：未设置\r\n───────────";

  for (const auto convention : {Convention::kRemovesArguments, Convention::kLeavesArguments}) {
    Load(convention);
    // The data files outlive the reload, so the second round's user is the second newcomer and
    // gets ID 2.
    const std::string id = convention == Convention::kRemovesArguments ? "1" : "2";
    const std::string user = "USER" + id;
    const std::string head = "───────────\r\nID：" + id;
    plugin->GroupMessage("G", user, "M1", "修炼");
    plugin->FriendMessage(user, "M2", "开采");
    plugin->Event("INTERACTION_CREATE", "G", user, "I", "回调事件-返回");
    // The newcomer's notice comes once, ahead of the first reply, and not again in the private
    // chat. Group texts start with an extra line break that private ones lack.
    EXPECT_EQ(
        host.Take(),
        (Calls{
            {"发送群消息",
             {"G", "\r\n━━━━━━━━━━━━━\r\n┃正在初始化您的个人信息\r\n━━━━━━━━━━━━━", "", "M1"}},
            {"发送群消息",
             {"G",
              "\r\n" + head +
                  "\r\n┃修炼完成\r\n┃获得30点修为\r\n───────────\r\n┃境界：无\r\n┃修为：30" + tail,
              "", "M1"}},
            {"发送单聊消息",
             {user, head + "\r\n┃开采完成\r\n┃获得40灵石\r\n───────────\r\n┃灵石：40" + tail, "",
              "M2"}},
            {"回应互动事件", {"I", "1"}},
        }));
  }
}

TEST_F(Exports, EightThreadsAtOnceLoseNothingAndPayNothingTwice) {
  constexpr int kThreads = 8;
  constexpr int kUsers = 12;
  constexpr int kFounders = 4;
  // Every thread speaks for every user, so that each step is fought over.
  const auto together = [&](const std::function<void(int user, const std::string& id)>& act) {
    // Holds the threads back until all of them exist. It is declared before them, so they are
    // joined before it goes.
    std::counting_semaphore start(0);
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        start.acquire();
        for (int i = 0; i < kUsers; ++i) {
          // Threads go in pairs: 0 and 1 begin with user 0, 6 and 7 with user 3. Two threads thus
          // meet on one user while others work elsewhere.
          const int user = (i + thread / 2) % kUsers;
          act(user, "U" + std::to_string(user));
        }
      });
    }
    start.release(kThreads);
  };
  together([&](int user, const std::string& id) {
    plugin->GroupMessage("G", id, "M", "领取补偿");
    plugin->Event("INTERACTION_CREATE", "G", id, "I", "领取补偿");
    if (user >= kFounders) return;
    plugin->FriendMessage(id, "M", "创建宗门");
    plugin->FriendMessage(id, "M", "设置宗门无需审核");
  });
  // The first batch has been joined by now, so sects 1 to 4 exist. User 5 applies to sect 5 % 4 +
  // 1 = 2.
  together([&](int user, const std::string& id) {
    plugin->GroupMessage("G", id, "M", "加入宗门" + std::to_string(user % kFounders + 1));
    plugin->FriendMessage(id, "M", "藏宝阁单抽");
  });

  std::set<int> ids;
  for (int user = 0; user < kUsers; ++user) {
    const std::string id = files.Get("修仙ID.ini", "修仙ID", "U" + std::to_string(user));
    ids.insert(std::stoi(id));
    // The grant is asked for 16 times and paid once, founding is charged once, and each of the 8
    // draws costs 5000. That leaves 548888 for a founder and 848888 for the others.
    EXPECT_EQ(std::stoi(files.Get("玩家灵石.ini", "灵石", id)),
              888888 - kThreads * 5000 - (user < kFounders ? 300000 : 0));
    EXPECT_EQ(files.Get("修仙宗门/玩家宗门.ini", "是否有宗门", id), "真");
  }
  // Twelve different IDs with 12 as the greatest mean that none was given twice or skipped.
  EXPECT_EQ(ids.size(), kUsers);
  EXPECT_EQ(*ids.rbegin(), kUsers);
  EXPECT_EQ(files.Get("修仙宗门/宗门信息.ini", "宗门数", "当前宗门数"), std::to_string(kFounders));
  EXPECT_NO_THROW(CheckSectInvariants(files));
  const Calls calls = host.Take();
  const auto said = [&](const char* text) {
    return std::ranges::count_if(calls, [&](const HostCall& call) {
      return call.arguments.size() > 1 && call.arguments[1].find(text) != std::string::npos;
    });
  };
  EXPECT_EQ(said("正在初始化"), kUsers);
  EXPECT_EQ(said("领取补偿成功"), kUsers);
  EXPECT_EQ(said("获得奖励"), kUsers * kThreads);
}

TEST_F(Exports, AHostFunctionMayBlockOrCallBack) {
  std::promise<void> entered;
  std::promise<void> released;
  host.onCall = [&](const HostCall& call) {
    // Calls back into the module from inside a host call, which would hang if the module still
    // held a lock that the inner message needs.
    if (call.arguments[0] == "CALLER") plugin->FriendMessage("INNER", "M", "");
    if (call.arguments[0] != "SLOW") return;
    // A promise can be set just once, so this relies on SLOW's message leading to a single host
    // call.
    entered.set_value();
    released.get_future().wait();
  };
  const std::jthread slow([&] { plugin->FriendMessage("SLOW", "M", ""); });
  entered.get_future().wait();
  plugin->FriendMessage("CALLER", "M", "");
  EXPECT_THAT(files.Read("修仙ID.ini"), HasSubstr("SLOW=1\r\nCALLER=2\r\nINNER=3\r\n"));
  // The slow thread is joined when the test ends, and without this the join would never return.
  released.set_value();
}

TEST_F(Exports, UnloadWhileTheBackupThreadWaits) {
  SwitchBackupOn();
  for (int i = 0; i < 5; ++i) {
    // Only a later Enable sees the backup switch, so the fixture's module is replaced before the
    // first Uninit.
    Load();
    plugin->Uninit();  // without Disable
    plugin.reset();
  }
}

}  // namespace
}  // namespace tarnvale
