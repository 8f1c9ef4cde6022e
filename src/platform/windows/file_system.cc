/*
 * Implements the file system interface with Win32 calls. Opening, renaming and deleting files go
 * through RetryWhileHeld, which waits out other processes that hold the file for a moment. Errors
 * travel in the thread's last-error value, so the code that asks for their meaning must run before
 * another call overwrites it. File times are handled as 100 ns ticks counted from 1970.
 */
#include "platform/file_system.h"

#include <windows.h>

#include <limits>

namespace tarnvale {
namespace {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Counted from 1601, today's file times would overflow 64 bits of nanoseconds.
constexpr FileTicks kUnixEpoch{116'444'736'000'000'000};

std::uint64_t Join(DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; }

// The subtraction moves the start of the count from 1601 to 1970.
FileTicks ToTicks(FILETIME time) {
  return FileTicks(Join(time.dwHighDateTime, time.dwLowDateTime)) - kUnixEpoch;
}

// The inverse of ToTicks. The first cast keeps the low 32 bits, the shift fetches the high ones.
FILETIME ToFileTime(FileTicks ticks) {
  const std::int64_t count = (ticks + kUnixEpoch).count();
  return {static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)};
}

FileTicks Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return ToTicks(now);
}

// Call this straight after the failed operation.
bool LastErrorMeansAbsent() {
  return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
}

// A virus scanner or an indexer can hold a file for a moment.
template <typename Operation>
bool RetryWhileHeld(Operation operation) {
  // That makes at most 11 attempts with 10 pauses between them, so 250 ms of sleep. The operation
  // must leave its error in GetLastError, and an error other than the two below ends the loop at
  // once.
  constexpr int kRetries = 10;
  constexpr DWORD kPauseMilliseconds = 25;
  for (int retry = 0; !operation(); ++retry) {
    const DWORD error = GetLastError();
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (!held || retry == kRetries) return false;
    Sleep(kPauseMilliseconds);
  }
  return true;
}

// Owns a file handle. Opening may block while it retries, and a failure shows only in IsOpen.
class OpenFile {
 public:
  // Writing is not shared, so a file that someone is still writing does not open.
  OpenFile(const Path& path, DWORD access, DWORD disposition,
           DWORD sharing = FILE_SHARE_READ | FILE_SHARE_DELETE) {
    RetryWhileHeld([&] {
      file_ = CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
      return IsOpen();
    });
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) CloseHandle(file_);
  }

  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return file_; }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

class WindowsFileSystem final : public FileSystem {
 public:
  std::optional<FileInfo> Stat(const Path& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
      // Absence is an answer, not a failure, so it gives a default FileInfo.
      if (LastErrorMeansAbsent()) return FileInfo{};
      return std::nullopt;
    }
    const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const FileTicks modified = ToTicks(data.ftLastWriteTime);
    // The absolute difference also catches a date slightly in the future.
    return FileInfo{.kind = isFolder ? FileInfo::Kind::kFolder : FileInfo::Kind::kFile,
                    .size = Join(data.nFileSizeHigh, data.nFileSizeLow),
                    .modified = modified,
                    .justChanged = abs(Now() - modified) < kFileTimeTick};
  }

  std::optional<std::string> Read(const Path& path) override {
    const OpenFile file(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file.IsOpen() || !GetFileSizeEx(file.Handle(), &size)) return std::nullopt;
    // Below this limit LowPart holds the whole size, and a single ReadFile can take it.
    if (size.QuadPart > std::numeric_limits<std::int32_t>::max()) return std::nullopt;

    std::string bytes(size.LowPart, '\0');
    DWORD count = 0;
    if (!ReadFile(file.Handle(), bytes.data(), size.LowPart, &count, nullptr)) return std::nullopt;
    // A short read would leave zeros at the end of the string.
    if (count != size.LowPart) return std::nullopt;
    return bytes;
  }

  bool Write(const Path& path, std::string_view bytes) override {
    const OpenFile file(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD count = 0;
    if (!file.IsOpen() || !WriteFile(file.Handle(), bytes.data(), bytes.size(), &count, nullptr)) {
      return false;
    }
    // Two ticks back, the age is no longer below the one tick that Stat tests.
    const FILETIME dated = ToFileTime(Now() - 2 * kFileTimeTick);
    SetFileTime(file.Handle(), nullptr, nullptr, &dated);
    // The flush comes after the date is set and decides the result together with the count.
    return count == bytes.size() && FlushFileBuffers(file.Handle());
  }

  bool CreateEmpty(const Path& path) override {
    return OpenFile(path, GENERIC_WRITE, CREATE_ALWAYS).IsOpen();
  }

  bool CanReplace(const Path& path) override {
    // With no sharing, the open succeeds only if no other handle to the file is in conflict with
    // it. Nothing is written, and OPEN_EXISTING leaves the content alone.
    const OpenFile alone(path, GENERIC_WRITE | DELETE, OPEN_EXISTING, /*sharing=*/0);
    // A failed open makes no further call, so its error can still be read here. A file that does
    // not exist is no obstacle.
    return alone.IsOpen() || LastErrorMeansAbsent();
  }

  bool Rename(const Path& from, const Path& to) override {
    return RetryWhileHeld([&] {
      // Write-through makes the call return only when the move has reached the disk.
      return MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
  }

  bool Remove(const Path& path) override {
    // DeleteFileW does not delete folders, so the base class handles them.
    if (IsFolder(path)) return FileSystem::Remove(path);
    // A file that is already gone counts as removed.
    return RetryWhileHeld([&] { return DeleteFileW(path.c_str()) || LastErrorMeansAbsent(); });
  }
};

}  // namespace

FileSystem& NativeFileSystem() {
  static WindowsFileSystem files;
  return files;
}

Path ExecutableFolder() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring name(kLongestPath, L'\0');
  // The call returns the length without the terminator, so the unused rest of the buffer is cut
  // off.
  name.resize(GetModuleFileNameW(nullptr, name.data(), kLongestPath));
  return Path(name).parent_path();
}

Path DefaultBackupParent() { return LR"(C:\Users\Administrator\Desktop)"; }

}  // namespace tarnvale
