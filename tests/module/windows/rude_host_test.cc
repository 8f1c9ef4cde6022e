// Habits of real hosts that could kill or hang the process, so each scene runs in one of its own.

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <semaphore>

#include "module/windows/administrator.h"
#include "support/format.h"

// A host function that keeps no register that it should, but for EBP.
extern "C" void SpoilRegisters();
// EAX carries the result 0, while EBX, ESI and EDI are registers that a 32-bit x86 function must
// hand back unchanged. The plain ret leaves the arguments for the caller to remove. The leading
// underscore is how 32-bit Windows spells the C name.
asm(R"(
    .text
_SpoilRegisters:
    xorl %eax, %eax
    movl $1, %ebx
    movl $1, %esi
    movl $1, %edi
    ret
)");

namespace tarnvale {
namespace {

using testing::HasSubstr;
using Action = std::function<void()>;

class RudeHost;

struct Scene {
  const char* name;
  void (*play)(RudeHost&);
};

// GoogleTest finds this by argument-dependent lookup and makes the test's name from it, so scene
// names must be unique and consist of letters, digits and underscores.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

// Asking for the handle this way takes no reference, so the question itself does not keep the
// library loaded.
bool IsLoaded() { return GetModuleHandleW(L"Tarnvale.dll") != nullptr; }

// Adds a hidden window on the host's thread, through which other threads can run an action there.
// Scenes use it to call the module from inside a running message loop, or to keep a thread waiting
// for the host's.
class RudeHost : public Administrator, public testing::WithParamInterface<Scene> {
 public:
  RudeHost() { SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)); }
  ~RudeHost() override { DestroyWindow(window_); }

  // Blocks until the host's thread takes messages.
  void OnHostThread(const Action& action) const {
    // SendMessageW returns after the action has run, so a pointer to the caller's temporary stays
    // valid. From the host's own thread it is a direct call.
    SendMessageW(window_, WM_APP, 0, reinterpret_cast<LPARAM>(&action));
  }

  void StartBackup() const {
    SwitchBackupOn();
    // The switch is read by Enable, and the fixture's Enable came before it was set.
    plugin->Enable();
  }

  // Returns when the backup's first log line is on its way to the host's window.
  void CatchBackupInLog() {
    host.onCall = [this](const HostCall& call) {
      // The signal has to come before the call to the host's thread. That thread is waiting for it
      // below and takes no messages meanwhile, so the reverse order would leave both waiting.
      if (call.arguments[0].find("启动") != std::string::npos) logging_.release();
      OnHostThread([] {});
    };
    StartBackup();
    logging_.acquire();
  }

  // Whoever was left inside the library has to come out, and the library has to go after them.
  static void AwaitUnloading() {
    for (MSG message; IsLoaded(); std::this_thread::yield()) {
      // Peeking also delivers messages sent from other threads, which frees a backup thread that
      // is stuck in OnHostThread. There is no time limit here, as the parent process ends a child
      // that hangs.
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) (*reinterpret_cast<const Action*>(lParam))();
    return DefWindowProcW(window, message, wParam, lParam);
  }

  // A message-only window belongs to the thread that creates it, here the one that runs the test.
  // It is never shown or activated, so the administrator's hook cannot take it for the dialog.
  HWND window_ =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  std::binary_semaphore logging_{0};
};

void ThrowBesideAnotherRuntime(RudeHost& it) {
  it.Unload();
  // The other runtime must be in the process before the module is, hence the Unload above and the
  // Load below.
  ASSERT_NE(LoadLibraryW(L"libgcc_s_dw2-1.dll"), nullptr);
  it.Load();
  // With the counter this high the newcomer cannot be registered, and the failure has to arrive as
  // a reply instead of ending the process.
  it.files.Write("修仙ID.ini", "[当前ID数]\r\n当前ID数=1000000000\r\n");
  it.plugin->FriendMessage("A", "M", "修为榜");
  EXPECT_THAT(it.host.Take().at(0).arguments.at(1), HasSubstr("数据保存失败"));

  it.files.Write("too large to copy", "");
  // The file gets 2147483647 bytes, which makes the backup fail after its start has been logged.
  std::filesystem::resize_file(it.files.PathOf("too large to copy"), INT32_MAX);
  std::counting_semaphore logged(0);
  it.host.onCall = [&](const HostCall&) { logged.release(); };
  it.StartBackup();
  logged.acquire();  // the start
  logged.acquire();
  EXPECT_EQ(it.host.Take().back(), Logged("『修仙备份』→自动备份失败"));
  // The callback refers to the local semaphore, so the module goes while that still exists.
  it.Unload();
}

// Restarts the module 40 times while four workers send messages from 320 users. A message that
// falls between Uninit and Init may go unanswered, so the files are compared with the number of
// greeted users and not with 320.
void ReloadUnderTraffic(RudeHost& it) {
  constexpr int kRounds = 40;
  constexpr int kMessagesPerRound = 8;
  std::atomic<std::size_t> greeted = 0;
  it.host.onCall = [&](const HostCall& call) {
    if (call.arguments.size() > 1 && call.arguments[1].find("正在初始化") != std::string::npos) {
      ++greeted;
    }
  };
  {
    // Locks are not fair: workers that never ran dry could keep Enable from the store for good.
    std::counting_semaphore messages(0);
    std::atomic<int> users = 0;
    std::array<std::jthread, 4> workers;
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        // The shared counter gives each number to one worker. There are as many permits as users,
        // 40 * 8 = 320, so no worker is left waiting at the end.
        for (int user = ++users; user <= kRounds * kMessagesPerRound; user = ++users) {
          messages.acquire();
          it.plugin->FriendMessage(std::to_string(user), "M", "");
        }
      });
    }
    for (int round = 0; round < kRounds; ++round) {
      // Waiting for one greeting of this round proves that the traffic is flowing, with up to
      // seven of its messages still under way when the restart begins.
      const std::size_t before = greeted;
      messages.release(kMessagesPerRound);
      while (greeted == before) std::this_thread::yield();
      // Odd rounds call Init and Enable on a module that is still running.
      if (round % 2 == 0) it.plugin->Uninit();
      it.plugin->Init(HostFunctions::ApiTable());
      it.plugin->Enable();
    }
  }
  // The workers were joined at the end of the block, so the count is final. A user who was greeted
  // must be in all four files, and nobody else may be.
  for (const std::string name : {"修仙ID", "修炼CD"}) {
    EXPECT_EQ(it.files.Parse(name + ".ini")[name].size(), greeted) << name;
  }
  for (const std::string name : {"修为", "灵石"}) {
    EXPECT_EQ(it.files.Parse("玩家" + name + ".ini")[name].size(), greeted) << name;
  }
}

void DisableAgainAndAgain(RudeHost& it) {
  it.StartBackup();
  for (int round = 0; round < 2000; ++round) {
    it.plugin->Disable();
    it.plugin->Enable();
    // The pause grows from 0 to 49 yields and starts over, so Disable catches the new backup
    // thread at different points.
    for (int i = 0; i < round % 50; ++i) std::this_thread::yield();  // to meet it at every step
  }
}

void UnloadAtRest(RudeHost& it) {
  it.WithWindow([] {});
  it.plugin->FriendMessage("A", "M", "修炼");
  it.StartBackup();
  it.Unload();
  // Nobody is inside the library any more, so it must be gone at once, without AwaitUnloading.
  EXPECT_FALSE(IsLoaded());
}

void UnloadDuringAReply(RudeHost& it) {
  // The temporary thread is joined at the end of the statement. Unload therefore has to finish
  // while the message is still inside this host call, and must not wait for it.
  it.host.onCall = [&](const HostCall&) { std::jthread([&] { it.Unload(); }); };
  EXPECT_EQ(it.plugin->FriendMessage("A", "M", "修炼"), 0);
}

void UnloadWithTheWindowOpen(RudeHost& it) {
  // Nothing else closes the window, so OpenWindow returns only if unloading does.
  it.OpenWindow([&] { it.Unload(); });
}

void UnloadWithABoxOpen(RudeHost& it) {
  // The clicking thread sits in SendMessageW until the box closes, so unloading has to close the
  // box as well as the window.
  it.OpenWindow([&] { it.OpenBox(it.kFirstButton, [&](HWND) { it.Unload(); }); });
}

void UnloadWithAMenuOpen(RudeHost& it) {
  it.OpenWindow([&] {
    const DWORD thread = GetWindowThreadProcessId(it.Unit(it.kFirstEdit), nullptr);
    // Posted, because a sent message would not return before the menu had closed. The loop below
    // waits until the menu is really open.
    PostMessageW(it.Unit(it.kFirstEdit), WM_CONTEXTMENU, 0, -1);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    while (GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE) == 0) {
      std::this_thread::yield();
    }
    it.Unload();
  });
}

void UnloadFromTheWindowsLoop(RudeHost& it) {
  // Unload runs on top of Setting's own message loop here, so it cannot wait for Setting to
  // return.
  it.OpenWindow([&] { it.OnHostThread([&] { it.Unload(); }); });
}

void UnloadFromTheBoxsLoop(RudeHost& it) {
  it.OpenWindow(
      [&] { it.OpenBox(it.kFirstButton, [&](HWND) { it.OnHostThread([&] { it.Unload(); }); }); });
}

void UnloadWhileTheBackupLogs(RudeHost& it) {
  it.CatchBackupInLog();
  // The backup waits for this very thread to take a message. An Unload that waited for the backup
  // without taking messages would never end.
  it.Unload();
}

void UntickWhileTheBackupLogs(RudeHost& it) {
  it.WithWindow([&] {
    it.OnHostThread([&] {
      it.Click(it.kCheckBox);
      it.CatchBackupInLog();
      // The same trap by way of the check box: the thread that handles this click is the one the
      // backup is waiting for.
      it.Click(it.kCheckBox);
    });
  });
}

void UnloadFromTheBackupsLogLine(RudeHost& it) {
  std::promise<HANDLE> backup;
  it.host.onCall = [&](const HostCall&) {
    // Runs on the backup's own thread, which cannot wait for its own end.
    it.Unload();
    backup.set_value(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()));
  };
  it.StartBackup();
  // Waits for the thread itself and not just for the promise, so that it has left the callback,
  // and with it this function's locals, before they go.
  WaitForSingleObject(backup.get_future().get(), INFINITE);
}

void SpoilTheRegisters(RudeHost& it) {
  const auto address = reinterpret_cast<std::uintptr_t>(SpoilRegisters);
  // The table names the spoiling function as the one for private messages, so the reply below goes
  // through it.
  it.plugin->Init(Format(R"({"发送单聊消息":{}})"_gbk, address));
  EXPECT_EQ(it.plugin->FriendMessage("A", "M", "修炼"), 0);
}

constexpr Scene kScenes[] = {
    {"ThrowBesideAnotherRuntime", ThrowBesideAnotherRuntime},
    {"ReloadUnderTraffic", ReloadUnderTraffic},
    {"DisableAgainAndAgain", DisableAgainAndAgain},
    {"UnloadAtRest", UnloadAtRest},
    {"UnloadDuringAReply", UnloadDuringAReply},
    {"UnloadWithTheWindowOpen", UnloadWithTheWindowOpen},
    {"UnloadWithABoxOpen", UnloadWithABoxOpen},
    {"UnloadWithAMenuOpen", UnloadWithAMenuOpen},
    {"UnloadFromTheWindowsLoop", UnloadFromTheWindowsLoop},
    {"UnloadFromTheBoxsLoop", UnloadFromTheBoxsLoop},
    {"UnloadWhileTheBackupLogs", UnloadWhileTheBackupLogs},
    {"UntickWhileTheBackupLogs", UntickWhileTheBackupLogs},
    {"UnloadFromTheBackupsLogLine", UnloadFromTheBackupsLogLine},
    {"SpoilTheRegisters", SpoilTheRegisters},
};

constexpr const char* kChildMark = "TARNVALE_CHILD_HOST";
// Not 0, which Wine also gives for some crashes.
constexpr DWORD kSurvived = 42;

// Runs the current test in a new process of this program, and gives its exit code.
DWORD RunInChild() {
  constexpr DWORD kHungAfterMilliseconds = 90'000;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // The first word only fills the place of the program's name, as CreateProcessW gets the path
  // separately.
  const std::string line = std::string("host --gtest_brief=1 --gtest_filter=") +
                           test.test_suite_name() + "." + test.name();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child;
  // The child inherits this variable. In this process getenv reads the C runtime's own copy, which
  // the call does not change, so later tests still see themselves as the parent.
  SetEnvironmentVariableA(kChildMark, "1");
  // CreateProcessW may write into the command line, so it gets a buffer of its own. Widening byte
  // by byte is enough for ASCII test names.
  if (!CreateProcessW((ExecutableFolder() / "module_tests.exe").c_str(),
                      std::wstring(line.begin(), line.end()).data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &startup, &child)) {
    return GetLastError();
  }
  // After a timeout the code stays WAIT_TIMEOUT, which serves both to end the child and as the
  // result. For a child that has already ended, TerminateProcess changes nothing.
  DWORD code = WaitForSingleObject(child.hProcess, kHungAfterMilliseconds);
  if (code == WAIT_OBJECT_0) GetExitCodeProcess(child.hProcess, &code);
  TerminateProcess(child.hProcess, code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return code;
}

TEST_P(RudeHost, Survives) {
  if (std::getenv(kChildMark) == nullptr) {
    EXPECT_EQ(RunInChild(), kSurvived) << WAIT_TIMEOUT << " means that it hung";
    return;
  }
  GetParam().play(*this);
  // Does nothing if the scene has already unloaded the module.
  Unload();
  AwaitUnloading();
  // Leaves from inside the test, so the fixture's destructors do not run in the child. A crash, a
  // hang or a failed expectation gives the parent something other than 42.
  std::exit(HasFailure() ? EXIT_FAILURE : kSurvived);
}

// With the empty prefix a test is called RudeHost.Survives/UnloadAtRest, for example, which is
// also what the child's filter receives.
INSTANTIATE_TEST_SUITE_P(, RudeHost, testing::ValuesIn(kScenes), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnvale
