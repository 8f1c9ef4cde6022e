// Times messages through the exports against what the disk alone takes for the same files. The two
// are measured in turns, so that a slow moment of the machine hits both.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/core/stamps.h"
#include "game/store/data_folder.h"
#include "harness/data_files.h"
#include "stand_in/host_functions.h"
#include "stand_in/plugin_module.h"

namespace tarnvale {
namespace {

constexpr int kRounds = 101;
using Action = std::function<void(int round)>;

// Median milliseconds of each action.
std::vector<double> Measure(const std::vector<Action>& actions) {
  std::vector<std::vector<double>> samples(actions.size());
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      actions[i](round);
      const std::chrono::duration<double, std::milli> time =
          std::chrono::steady_clock::now() - start;
      samples[i].push_back(time.count());
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& times : samples) {
    std::ranges::sort(times);
    medians.push_back(times[kRounds / 2]);
  }
  return medians;
}

std::string UserOf(int player) {
  const std::string number = std::to_string(player);
  return std::string(32 - number.size(), 'A') + number;
}

class Benchmark {
 public:
  explicit Benchmark(int players) : players_(players) {}

  // Every player has every item that 修炼 reads, and a tenth of them signed in each day of a year.
  void Populate() const {
    std::filesystem::remove_all(files_.Folder());
    for (const Path& folder : StoreFolders(files_.Folder())) create_directories(folder);
    const auto all = [&](const std::string& section, const std::string& value) {
      return "[" + section + "]\r\n" +
             Lines(players_, [&](int id) { return std::to_string(id) + "=" + value; });
    };
    files_.Write("修仙ID.ini",
                 "[修仙ID]\r\n" +
                     Lines(players_, [](int id) { return UserOf(id) + "=" + std::to_string(id); }) +
                     "[当前ID数]\r\n当前ID数=" + std::to_string(players_) + "\r\n");
    // Just short of another digit, so that each gain moves the rest of the file.
    files_.Write("玩家修为.ini", "[修为]\r\n" + Lines(players_, [](int id) {
                                   return std::to_string(id) + "=" +
                                          std::to_string(999999 - id * 37 % 2500);
                                 }));
    files_.Write("玩家灵石.ini", all("灵石", "999999"));
    files_.Write("修炼CD.ini", all("修炼CD", "63842472000"));
    files_.Write("修仙境界.ini", all("境界", "27"));
    files_.Write("闭关.ini", all("闭关", "假"));
    files_.Write("修仙性别.ini", all("已设置", "真") + all("修仙性别", "女"));
    files_.Write("修仙宗门/玩家宗门.ini", all("玩家宗门", "1") + all("是否有宗门", "真"));
    files_.Write("突破选择.ini", Lines(players_, [](int id) {
                   return "[" + std::to_string(id) + "]\r\n修炼方向=正常练气\r\n已选择=真";
                 }));
    const std::string signers =
        Lines(players_ / 10, [](int id) { return std::to_string(id) + "=真"; });
    std::string year;
    for (int day = 365; day >= 1; --day) {
      year += "[" + DayKey(LocalNow() - std::chrono::days(day)).Bytes() + "]\r\n" + signers;
    }
    files_.Write("修仙签到.ini", year);
  }

  void Run() const {
    plugin_.Init(HostFunctions::ApiTable());
    plugin_.Enable();
    std::printf("%d players\n", players_);
    ReportMemory();
    ReportTimes();
    plugin_.Uninit();
    std::filesystem::remove_all(files_.Folder());
  }

 private:
  // Of the whole process, this program included.
  void ReportMemory() const {
    for (const char* text : {"修炼", "修为榜"}) Say(players_, text);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) {
        std::printf("  peak resident after 修炼 and 修为榜: %.1f MB\n",
                    std::stod(line.substr(6)) / 1024);
      }
    }
  }

  void ReportTimes() const {
    const double chatter = Measure({[&](int round) { Say(Spread(round), "早上好"); }})[0];
    std::printf("  chatter: %.4f ms\n", chatter);
    Compare("修炼", "writing its files", Floor({"玩家修为.ini", "修炼CD.ini"}));
    Compare("修为榜", "reading its file", [&](int) { ReadAndConvert("玩家修为.ini"); });
    Compare("修仙签到", "writing its files",
            Floor({"玩家修为.ini", "玩家灵石.ini", "修仙签到.ini"}));
  }

  static std::string Lines(int count, const std::function<std::string(int)>& line) {
    std::string text;
    for (int id = 1; id <= count; ++id) text += line(id) + "\r\n";
    return text;
  }

  // Another player each round, so that nobody is refused.
  int Spread(int round) const { return 1 + round * (players_ / (kRounds + 1)); }
  void Say(int player, const char* text) const {
    plugin_.GroupMessage("G", UserOf(player), "M", text);
  }

  void Compare(const char* command, const char* what, const Action& reference) const {
    const auto times = Measure({[&](int round) { Say(Spread(round), command); }, reference});
    std::printf("  %s: %.2f ms, %.2f times %s (%.2f ms)\n", command, times[0], times[0] / times[1],
                what, times[1]);
  }

  // Writes, flushes and renames copies of the files.
  Action Floor(const std::vector<std::string>& names) const {
    std::vector<std::pair<Path, std::string>> copies;
    copies.reserve(names.size());
    for (const std::string& name : names) {
      copies.emplace_back(files_.PathOf(name + ".floor"), ReadBytes(files_.PathOf(name)));
    }
    return [copies, staged = files_.PathOf("staged")](int) {
      for (const auto& [path, bytes] : copies) {
        NativeFileSystem().Write(staged, bytes);
        NativeFileSystem().Rename(staged, path);
      }
    };
  }

  void ReadAndConvert(const std::string& name) const {
    const std::string bytes = NativeFileSystem().Read(files_.PathOf(name)).value();
    std::vector<std::int64_t> values;
    for (std::size_t at = bytes.find('='); at != std::string::npos; at = bytes.find('=', at + 1)) {
      std::from_chars(&bytes[at + 1], bytes.data() + bytes.size(), values.emplace_back());
    }
  }

  int players_;
  DataFiles files_{DataFolder(ExecutableFolder())};
  HostFunctions functions_{[](const HostCall& call) {
    // A refusal is quick, and would make any figure look good.
    for (const char* refusal : {"失败", "冷却", "签到过", "初始化"}) {
      if (call.arguments.size() < 2 || call.arguments[1].find(refusal) != std::string::npos) {
        std::abort();
      }
    }
  }};
  PluginModule plugin_{ExecutableFolder().parent_path()};
};

}  // namespace
}  // namespace tarnvale

// tarnvale-bench populate|run PLAYERS: two processes, so that making the files does not count
// towards the game's memory.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const tarnvale::Benchmark benchmark(std::stoi(argv[2]));
  if (std::string_view(argv[1]) == "populate") {
    benchmark.Populate();
  } else {
    benchmark.Run();
  }
}
