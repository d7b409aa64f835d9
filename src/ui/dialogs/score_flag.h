#pragma once

#include "platform/host/prefs.h"
#include "progress/prefs_def.h"

/// Whether the player has been asked for a rating. It is stored, and never cleared.
namespace cabinet::ScoreFlag {

inline bool isScored() { return host::Prefs::inst().GetInt(PrefsDef::IS_SCORED) == 1; }
inline void MarkScored() { host::Prefs::inst().SetInt(PrefsDef::IS_SCORED, 1); }

}  // namespace cabinet::ScoreFlag
