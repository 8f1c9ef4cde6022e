#pragma once

#include <memory>
#include <string>

#include "harness/data_files.h"
#include "harness/faulty_disk.h"
#include "harness/recording_host.h"
#include "harness/test_clock.h"
#include "host/plugin.h"

namespace tarnvale {

// An enabled plug-in in a fresh folder, with a host, a clock and a disk that the test controls.
// Messages carry the id "M", and the group is "G".
class World {
 public:
  using Text = const std::string&;

  World() { Restart(); }

  // As a new process would: nothing is remembered but the files.
  void Restart();

  Calls InGroup(Text user, Text text);
  Calls InPrivate(Text user, Text text);
  Calls Event(Text type, Text group, Text user, Text buttonData = "");

  // The last reply in the private chat.
  std::string Ask(Text user, Text text);

  void SetOwner(Text user) const { SetPluginSetting("OwnerUserId", user); }
  void SetPluginSetting(Text key, Text value) const {
    files.Set("修仙设置/插件设置.ini", "Plugin", key, value);
  }

  const TemporaryFolder hostFolder;
  const DataFiles files{hostFolder.Get() / u"插件数据" / "Tarnvale"};
  TestClock clock;
  FaultyDisk disk;
  RecordingHost host;
  std::shared_ptr<Plugin> plugin;
};

}  // namespace tarnvale
