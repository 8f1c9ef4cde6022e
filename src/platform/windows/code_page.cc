#include "platform/code_page.h"

#include <windows.h>

namespace tarnvale {

std::u16string DecodeText(std::string_view bytes, unsigned codePage) {
  std::u16string text(bytes.size(), u'\0');  // never more units than bytes
  text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                  reinterpret_cast<wchar_t*>(text.data()),
                                  static_cast<int>(text.size())));
  return text;
}

std::string EncodeText(std::u16string_view text, unsigned codePage) {
  constexpr std::size_t kMaxBytesPerUnit = 4;
  // Without the flag a character that the code page lacks turns into a look-alike.
  const DWORD flags = codePage == kUtf8CodePage ? 0 : WC_NO_BEST_FIT_CHARS;
  std::string bytes(text.size() * kMaxBytesPerUnit, '\0');
  bytes.resize(WideCharToMultiByte(codePage, flags, reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

}  // namespace tarnvale
