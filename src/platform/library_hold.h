#pragma once

namespace tarnvale {

// Keeps this library's code in memory even if the host unloads it. The thread that ends a hold is
// still running that code, so the library goes a little later (on Linux, with the process).
class LibraryHold {
 public:
  LibraryHold();
  LibraryHold(const LibraryHold&) = delete;
  LibraryHold& operator=(const LibraryHold&) = delete;
  ~LibraryHold();  // NOLINT(performance-trivially-destructible)

 private:
  void* library_ = nullptr;
};

}  // namespace tarnvale
