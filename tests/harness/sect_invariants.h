#pragma once

#include "harness/data_files.h"

namespace tarnvale {

// Throws std::runtime_error at the first contradiction between the sect files.
void CheckSectInvariants(const DataFiles& files);

}  // namespace tarnvale
