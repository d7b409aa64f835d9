#pragma once

#include <string>

#include "games/colourfill/rules/point_struct.h"
#include "platform/base/color.h"

/// Which art of the package "ColorFill" shows what.
namespace cabinet::colorfill {

/// A path's piece, an empty cell, or with `isLock` a blocked one.
std::string GetGridColorResName(ColorType colorType, ShapeType shapeType, bool isLock);
/// A frame, from 1 to 3, of a head's blink.
std::string GetColorEffectName(ColorType colorType, int effectCount);
/// As the editor shows it. In play "1" follows on an empty cell, and "2" on a coloured one.
std::string GetArrowUrlName(ArrowType type);
/// −1 where a start piece is mirrored, so that its tail leans the same way about the board's
/// middle.
float StartPointScale(const PointStruct& start, IVec2 boardSize);
Color GetTextColor(ColorType colorType);

}  // namespace cabinet::colorfill
