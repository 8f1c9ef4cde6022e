#include "support/paths.h"

namespace tarnvale {

Path ToPath(const GbkText& name) {
  return Path(AnsiToWide(name.Replace("\\"_gbk, "/"_gbk))).make_preferred();
}

GbkText FromPath(const Path& path) {
  return WideToAnsi(path.u16string()).Replace("/"_gbk, "\\"_gbk);
}

}  // namespace tarnvale
