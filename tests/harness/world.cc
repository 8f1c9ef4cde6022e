/*
 * Passes commands and events to the plug-in and returns what the host has recorded, including
 * calls left over since the last Take, such as those of a restart.
 */
#include "harness/world.h"

namespace tarnvale {
namespace {

GbkText Gbk(const std::string& text) { return GbkText::FromUtf8(text); }

}  // namespace

void World::Restart() {
  plugin = std::make_shared<Plugin>(Environment{disk, clock, hostFolder.Get()});
  plugin->LoadHostTable(HostFunctions::ApiTable());
  plugin->Enable();
}

Calls World::InGroup(Text user, Text text) {
  plugin->GroupCommandHandler("G"_gbk, Gbk(user), "M"_gbk, Gbk(text));
  return host.Take();
}

Calls World::InPrivate(Text user, Text text) {
  plugin->FriendCommandHandler(Gbk(user), "M"_gbk, Gbk(text));
  return host.Take();
}

Calls World::Event(Text type, Text group, Text user, Text buttonData) {
  plugin->EventHandler({Gbk(type), Gbk(group), Gbk(user), "I"_gbk, Gbk(buttonData)});
  return host.Take();
}

std::string World::Ask(Text user, Text text) {
  const Calls calls = InPrivate(user, text);
  // The text is the second argument; at() throws if the last call has only one, as a log line
  // does.
  return calls.empty() ? "" : calls.back().arguments.at(1);
}

}  // namespace tarnvale
