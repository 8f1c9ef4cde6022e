#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "harness/data_files.h"
#include "harness/recording_host.h"
#include "stand_in/plugin_module.h"

namespace tarnvale {

// The built module, loaded and enabled as a host would, with an empty data folder.
class LoadedModule : public testing::Test {
 public:
  using Convention = HostFunctions::Convention;

  LoadedModule() {
    std::filesystem::remove_all(files.Folder());
    Load();
  }
  ~LoadedModule() override { Unload(); }

  PluginModule::Greeting Load(Convention convention = Convention::kRemovesArguments) {
    Unload();
    plugin.emplace(ExecutableFolder().parent_path());
    PluginModule::Greeting greeting = plugin->Init(HostFunctions::ApiTable(convention));
    plugin->Enable();
    return greeting;
  }

  void Unload() {
    if (!plugin) return;
    plugin->Disable();
    plugin->Uninit();
    plugin.reset();
  }

  const DataFiles files{ExecutableFolder() / u"插件数据" / "Tarnvale"};
  RecordingHost host;
  std::optional<PluginModule> plugin;
};

}  // namespace tarnvale
