#include "host/settings_window.h"

namespace tarnvale {

// Outside Windows there is no window: the administrator edits the settings files.
bool ShowSettingsWindow(const SettingsWindow& /*window*/) { return false; }

}  // namespace tarnvale
