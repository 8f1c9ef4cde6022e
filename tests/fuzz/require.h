#pragma once

#include <stdexcept>

namespace tarnvale {

// An exception that leaves the target is a finding.
inline void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

}  // namespace tarnvale
