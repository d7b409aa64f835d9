#pragma once

#include "platform/engine/gui.h"

/// The debug console's tabs about the device and the app. Each draws itself into an area.
namespace cabinet::DebugPanels {

inline constexpr float BTN_H = 100;
inline constexpr float GAP = 6;

/// Takes a strip of that height, and a gap, off the top of the area.
Rect CutRow(Rect& area, float height);
/// One of `count` equal parts of a row.
Rect Column(const Rect& row, int index, int count);

void DrawMemory(engine::Gui& gui, Rect area);
void DrawSystem(engine::Gui& gui, Rect area, float& scroll);
void DrawScreen(engine::Gui& gui, Rect area);
void DrawQuality(engine::Gui& gui, Rect area);
void DrawEnvironment(engine::Gui& gui, Rect area);

}  // namespace cabinet::DebugPanels
