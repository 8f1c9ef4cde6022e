#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tarnvale {

// The real disk, with a say for the test before every operation.
class FaultyDisk final : public FileSystem {
 public:
  // True makes the operation fail. Change it only while the game is at rest.
  std::function<bool(std::string_view operation, const Path& path)> fails;

  // Fails one kind of operation on the paths that contain `part`.
  void Break(const std::string& operation, const std::string& part) {
    fails = [=](std::string_view attempted, const Path& path) {
      return attempted == operation && path.string().find(part) != std::string::npos;
    };
  }
  void Mend() { fails = nullptr; }

  std::optional<FileInfo> Stat(const Path& path) override {
    return Fails("Stat", path) ? std::nullopt : disk_.Stat(path);
  }
  std::optional<std::string> Read(const Path& file) override {
    return Fails("Read", file) ? std::nullopt : disk_.Read(file);
  }
  bool Write(const Path& file, std::string_view bytes) override {
    if (!Fails("Write", file)) return disk_.Write(file, bytes);
    disk_.Write(file, bytes.substr(0, bytes.size() / 2));  // as when the disk runs full
    return false;
  }
  bool CreateEmpty(const Path& file) override {
    return !Fails("CreateEmpty", file) && disk_.CreateEmpty(file);
  }
  bool CanReplace(const Path& file) override {
    return !Fails("CanReplace", file) && disk_.CanReplace(file);
  }
  bool Rename(const Path& from, const Path& to) override {
    return !Fails("Rename", to) && disk_.Rename(from, to);
  }
  bool Remove(const Path& path) override { return !Fails("Remove", path) && disk_.Remove(path); }
  bool MakeFolders(const Path& folder) override {
    return !Fails("MakeFolders", folder) && disk_.MakeFolders(folder);
  }
  std::optional<std::vector<Path>> List(const Path& folder) override {
    return Fails("List", folder) ? std::nullopt : disk_.List(folder);
  }

 private:
  bool Fails(std::string_view operation, const Path& path) const {
    return fails && fails(operation, path);
  }

  FileSystem& disk_ = NativeFileSystem();
};

}  // namespace tarnvale
