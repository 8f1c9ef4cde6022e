#pragma once

#include "host/environment.h"
#include "host/transactor.h"

namespace tarnvale {

// Copies the data folder to BackupRoot\2024-5-7\9：00\Tarnvale, replacing an earlier copy of the
// same hour. A folder of that name always shows the store as it was between two messages.
// False when the copy was not made.
bool MakeBackupCopy(const Environment& environment, const Transactor& transactor);

}  // namespace tarnvale
