/*
 * Draws the console's tabs as rows of labels and buttons, from values read at the time of drawing.
 * Each tab gets its area by value and takes rows off the top with `CutRow`, so the order of the
 * calls is the order on the screen. A button is drawn and tested in the same call, so its action
 * stands beside it and runs during the drawing.
 */
#include "ui/debug/debug_panels.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/object.h"
#include "platform/engine/resources.h"
#include "platform/host/device.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"

namespace cabinet::DebugPanels {
namespace {

using engine::Gui;

constexpr float LABEL_FONT = 50, LABEL_H = 64;

void Label(Gui& gui, Rect& area, std::string_view caption, const auto& value) {
  // The font size belongs to the shared `Gui`, so it is put back after the label for whatever is
  // drawn next.
  const float font = std::exchange(gui.fontSize, LABEL_FONT);
  gui.Label(CutRow(area, LABEL_H), Format("{}{}", caption, value));
  gui.fontSize = font;
}

void Title(Gui& gui, Rect& area, std::string_view title) { Label(gui, area, title, ""); }

bool Button(Gui& gui, Rect& area, std::string_view text) {
  return gui.Button(CutRow(area, BTN_H), text);
}

}  // namespace

Rect CutRow(Rect& area, float height) {
  const Rect row{area.position, {area.size.x, height}};
  // The gap goes with the row: a row of 100 takes 106 off the area.
  area.position.y += height + GAP;
  area.size.y -= height + GAP;
  return row;
}

Rect Column(const Rect& row, int index, int count) {
  // The extra gap makes the last column end flush with the row. A row 594 wide in 6 parts has a
  // pitch of 100 and columns of 94, the last from 500 to 594.
  const float pitch = (row.size.x + GAP) / static_cast<float>(count);
  return {row.position + Vec2(pitch * static_cast<float>(index), 0), {pitch - GAP, row.size.y}};
}

void DrawMemory(Gui& gui, Rect area) {
  Title(gui, area, "Memory Information");
  if (Button(gui, area, "卸载未使用的资源")) engine::Resources::inst().UnloadUnused();
  if (Button(gui, area, "使用GC垃圾回收")) {
    // Every frame ends by freeing what was disposed, so all that is left to do is to count.
    Log::Info("@Debugger live objects: {}", objects::Count());
  }
}

void DrawSystem(Gui& gui, Rect area, float& scroll) {
  const auto& device = host::Device::inst();
  const std::pair<const char*, std::string> facts[] = {
      {"操作系统：", device.operatingSystem},
      {"系统内存：", Format("{}MB", device.memoryMegabytes)},
      {"处理器：", device.processorType},
      {"处理器数量：", std::to_string(device.processorCount)},
      {"显卡：", device.graphics.name},
      {"显卡类型：", device.graphics.type},
      {"显存：", Format("{}MB", device.graphics.memoryMegabytes)},
      {"显卡标识：", std::to_string(device.graphics.id)},
      {"显卡供应商：", device.graphics.vendor},
      {"显卡供应商标识：", std::to_string(device.graphics.vendorId)},
      {"设备型号：", device.model},
      {"设备名称：", device.name},
      {"设备类型：", EnumName(device.type)},
      {"设备标识：", device.uniqueId},
  };
  Title(gui, area, "System Information");
  // Rows in the scroll view are placed from its own origin. The 14 facts take 64 + 6 each, so the
  // content is 980 high.
  Rect content{{}, {area.size.x - gui.scrollBarWidth, std::size(facts) * (LABEL_H + GAP)}};
  gui.BeginScroll(area, content.size.y, scroll);
  for (const auto& [caption, value] : facts) Label(gui, content, caption, value);
  gui.EndScroll();
}

void DrawScreen(Gui& gui, Rect area) {
  auto& screen = host::Screen::inst();
  Title(gui, area, "Screen Information");
  Label(gui, area, "DPI：", screen.dpi);
  Label(gui, area, "分辨率：", Format("{} x {}", screen.size.x, screen.size.y));
  if (Button(gui, area, "全屏")) screen.fullScreen = !screen.fullScreen;
}

void DrawQuality(Gui& gui, Rect area) {
  constexpr int HIGHEST = host::Screen::QUALITY_NAMES.size() - 1;
  // A reference, so the buttons below change the setting itself. They keep it between 0 and
  // `HIGHEST`, which the name lookup needs, and the label shows the new level at the next drawing.
  int& level = host::Screen::inst().qualityLevel;
  const char* mark = level == 0 ? " [最低]" : level == HIGHEST ? " [最高]" : "";
  Title(gui, area, "Quality Information");
  Label(gui, area, "图形质量：", Format("{}{}", host::Screen::QUALITY_NAMES[level], mark));
  if (Button(gui, area, "降低一级图形质量")) level = std::max(level - 1, 0);
  if (Button(gui, area, "提升一级图形质量")) level = std::min(level + 1, HIGHEST);
}

void DrawEnvironment(Gui& gui, Rect area) {
  auto& app = host::Process::inst();
  Title(gui, area, "Environment Information");
  Label(gui, area, "项目名称：", app.productName);
  Label(gui, area, "项目版本：", app.version);
  // The engine is part of the app, and has no number of its own.
  Label(gui, area, "引擎版本：", app.version);
  Label(gui, area, "公司名称：", app.companyName);
  if (Button(gui, area, "退出程序")) app.Quit();
}

}  // namespace cabinet::DebugPanels
