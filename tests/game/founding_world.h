#pragma once

#include "harness/world.h"

namespace tarnvale {

// Player A is about to send 创建宗门, which changes eight files, in a process that has just
// started.
class FoundingWorld : public World {
 public:
  FoundingWorld() {
    for (const char* user : {"A", "B"}) InGroup(user, "领取补偿");
    Ask("B", "创建宗门");
    Restart();
  }

  Calls Found() { return InPrivate("A", "创建宗门"); }
};

// The files before and after an undisturbed founding, and how many operations it takes.
struct Founding {
  Founding() {
    FoundingWorld world;
    before = world.files.All();
    world.disk.fails = [this](std::string_view, const Path&) { return ++operations == 0; };
    world.Found();
    after = world.files.All();
  }

  Snapshot before;
  Snapshot after;
  int operations = 0;
};

}  // namespace tarnvale
