#pragma once

#include <vector>

#include "platform/file_system.h"
#include "support/gbk_text.h"
#include "support/ini/ini_document.h"
#include "support/typed_hash_map.h"

namespace tarnvale {

// Listings of an INI file outside the game's store. A file that cannot be read or is saved as
// Unicode lists nothing, and a listing ends with the last whole entry that fits into 32767 bytes.
std::vector<GbkText> IniSectionNames(const Path& file);

// Values keep their quotes here. A line without "=" is a value with an empty key.
std::vector<IniItem> IniSectionEntries(const Path& file, const GbkText& section);

// The module's cache of INI items; it has no table before the first fill. One thread at a time.
TypedHashMap& IniCache();

// Gives IniCache a new table with "section.key" -> value for every item that has a value.
void LoadIniIntoCache(const Path& file);

}  // namespace tarnvale
