#pragma once

#include "games/shapes/escape/rules/escape_tool.h"

namespace cabinet {
class Driver;
}

namespace cabinet::escape {

/// Drags a block of the open level by some cells, where down and right count upwards, and waits
/// for it to settle.
void DragBlock(Driver& driver, int index, float cells);
void DragStep(Driver& driver, const SolveStep& step);
/// Drags the marked block a little towards the exit.
void DragOut(Driver& driver);
/// Waits for the end of a hint search.
void AwaitBoard(Driver& driver);

}  // namespace cabinet::escape
