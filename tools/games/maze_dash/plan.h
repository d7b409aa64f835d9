#pragma once

#include "levels/campaign.h"

namespace cabinet::maze_dash {

/// Makes all the modes. The first is a row of lessons, one for each mechanic; the others mix the
/// mechanics on growing boards, each mode in a band of difficulty above the last.
void MakeModes(levels::Campaign& campaign);

}  // namespace cabinet::maze_dash
