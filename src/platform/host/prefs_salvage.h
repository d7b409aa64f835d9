#pragma once

#include <string_view>

#include "platform/host/prefs.h"

namespace cabinet::host {

/// What could be read of a damaged store straight from its pages.
struct PrefsSalvage {
  PrefTable values;
  /// Keys that the file shows to have held a value, in its key index or in a record whose value
  /// could not be read, and that `values` lacks.
  int lost = 0;
  /// Some page or log frame could not be read at all, so more may be lost than `lost` counts.
  bool isLostCountShort = false;
};

/// Reads the store's file and its write-ahead log (either may be empty) as SQLite lays them out,
/// without SQLite, and gives every row of the `prefs` table that lies whole on a table page.
/// It looks at each page of the file and each frame of the log once, so it ends whatever the
/// bytes hold. Only committed frames of the log's current generation count, each on its own
/// checksum, so a damaged frame costs only its own page. Pages on the free list are passed over
/// where that list can be read. When a key is found more than once, the newest copy wins: a later
/// frame over an earlier one, the log over the file, and then the higher row number, since a row
/// that is replaced gets a new one. Without the file's header, the page size is found from the
/// pages themselves.
PrefsSalvage SalvagePrefs(std::string_view store, std::string_view log);

}  // namespace cabinet::host
