// If libgcc_s_dw2-1.dll is in the process when we are loaded, MinGW's start-up code gives our
// unwind tables to that library alone. Our own unwinder, which is linked in, would then know no
// frame and abort at the first exception.

#include <windows.h>

#include <cstring>
#include <span>

extern "C" {
extern IMAGE_DOS_HEADER __ImageBase;
void __register_frame(void* tables);
void __deregister_frame(void* tables);
}

namespace tarnvale {
namespace {

void* FindTables() {
  auto* image = reinterpret_cast<char*>(&__ImageBase);
  auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(image + __ImageBase.e_lfanew);
  for (const IMAGE_SECTION_HEADER& section :
       std::span(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections)) {
    if (std::memcmp(section.Name, ".eh_frame", sizeof section.Name) == 0) {
      return image + section.VirtualAddress;
    }
  }
  return nullptr;
}

class UnwindTables {
 public:
  UnwindTables() {
    if (GetModuleHandleW(L"libgcc_s_dw2-1.dll") != nullptr) tables_ = FindTables();
    if (tables_ != nullptr) __register_frame(tables_);
  }
  ~UnwindTables() {
    if (tables_ != nullptr) __deregister_frame(tables_);
  }

 private:
  void* tables_ = nullptr;
};

const UnwindTables kUnwindTables;

}  // namespace
}  // namespace tarnvale
