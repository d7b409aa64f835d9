/*
 * Runs the on-screen console: it collects log entries, measures the frame rate about once a
 * second, and draws itself as a small button or a full-screen window. `OnStart` subscribes to the
 * log, `OnUpdate` delivers what is queued, and `OnLog` stores each entry. `OnGui` draws everything
 * anew from the fields, and the controls change those same fields as they are drawn.
 */
#include "ui/debug/debugger.h"

#include <algorithm>

#include "platform/base/log_queue.h"
#include "platform/host/clock.h"
#include "ui/debug/debug_panels.h"

namespace cabinet {
namespace {

using namespace DebugPanels;
using engine::Gui;

constexpr float FONT = 30, SCROLL_BAR_WIDTH = 60;
constexpr float CONFIRM_WIDTH = 100, FILTER_H = 56, LOG_ROW_H = 56, DETAIL_H = 100;
constexpr float LOG_LIST_SHARE = 0.76f;
constexpr Rect FPS_BUTTON{{20, Gui::TITLE_HEIGHT + 4}, {160, 60}};

}  // namespace

void Debugger::OnStart() {
  _lastFpsTime = host::Clock::inst().RealTime();
  if (!AllowDebugging) return;
  Log::AddListener({this, &Debugger::OnLog});
  // The hint searches, for one, run on threads of their own.
  LogQueue::Hear();
  _hearsOtherThreads = true;
}

void Debugger::OnDestroy() {
  Log::RemoveListener({this, &Debugger::OnLog});
  // Goes by what `OnStart` did, since `AllowDebugging` is public and may have changed in between.
  if (_hearsOtherThreads) LogQueue::StopHearing();
}

void Debugger::OnUpdate(float) {
  LogQueue::Deliver();
  ++_frameCount;
  const double now = host::Clock::inst().RealTime();
  if (now - _lastFpsTime < 1) return;
  // Divides by the time that really passed: 90 frames in 1.5 seconds give 60. The exchange also
  // starts the next count at 0.
  _fps = static_cast<int>(std::exchange(_frameCount, 0) / (now - _lastFpsTime));
  _lastFpsTime = now;
}

void Debugger::OnGui(Gui& gui) {
  if (!AllowDebugging) return;
  gui.fontSize = FONT;
  gui.scrollBarWidth = SCROLL_BAR_WIDTH;
  // Set again at each drawing, so an open console follows a change of the screen's size.
  if (_expansion) _windowRect = {{}, gui.Size()};
  gui.Window(_windowRect, "DEBUGGER", !_expansion);
  if (!_expansion) {
    return DrawFpsButton(gui, {_windowRect.position + FPS_BUTTON.position, FPS_BUTTON.size});
  }
  Rect area = _windowRect.Grown(-GAP);
  // The inset and the gap that `CutRow` adds take 6 each, so the first row starts one gap below
  // the title bar.
  CutRow(area, Gui::TITLE_HEIGHT - GAP);
  DrawCommandLine(gui, CutRow(area, BTN_H));
  DrawTabs(gui, CutRow(area, BTN_H));
  DrawOpenTab(gui, area);
}

void Debugger::DrawFpsButton(Gui& gui, const Rect& rect) {
  if (!gui.Button(rect, Format("FPS:{}", _fps), _log.AlertColor())) return;
  _expansion = !_expansion;
  // Matters when closing; after opening, the next `OnGui` replaces it with the full screen.
  _windowRect = COLLAPSED;
}

void Debugger::DrawCommandLine(Gui& gui, Rect row) {
  // Has to come before the row is shortened, which moves `row.Max()`.
  const Rect confirm = Rect::Between(row.Max() - Vec2(CONFIRM_WIDTH, row.size.y), row.Max());
  row.size.x -= CONFIRM_WIDTH + GAP;
  const bool returned = gui.TextField(row, _currGmInstruction);
  if (!gui.Button(confirm, "Confirm") && !returned) return;

  // The field is emptied before the callback runs. An empty command is passed on like any other.
  const std::string command = std::exchange(_currGmInstruction, {});
  if (gmInstructionHandleCallback) {
    gmInstructionHandleCallback(command);
  } else {
    Log::Info("No gm instruction callback was registered!");
  }
}

void Debugger::DrawTabs(Gui& gui, const Rect& row) {
  const auto tabs = EnumValues<DebugType>();
  // Column 0 holds the frame-rate button, so the 6 tabs share the row with it in 7 columns.
  const int count = static_cast<int>(tabs.size()) + 1;
  DrawFpsButton(gui, Column(row, 0, count));
  for (int i = 1; i < count; ++i) {
    const DebugType tab = tabs[i - 1];
    const Color color = Color::WHITE.WithAlpha(tab == _debugType ? 1 : 0.6f);
    if (gui.Button(Column(row, i, count), EnumName(tab), color)) _debugType = tab;
  }
}

void Debugger::DrawOpenTab(Gui& gui, const Rect& area) {
  switch (_debugType) {
    case DebugType::Console: return DrawConsole(gui, area);
    case DebugType::Memory: return DrawMemory(gui, area);
    case DebugType::System: return DrawSystem(gui, area, _systemScroll);
    case DebugType::Screen: return DrawScreen(gui, area);
    case DebugType::Quality: return DrawQuality(gui, area);
    case DebugType::Environment: return DrawEnvironment(gui, area);
  }
}

void Debugger::DrawConsole(Gui& gui, Rect area) {
  constexpr int COLUMNS = DebugLog::TYPE_COUNT + 1;
  const Rect filters = CutRow(area, FILTER_H);
  if (gui.Button(Column(filters, 0, COLUMNS), "Clear")) {
    _log.Clear();
    // The old index would point past the end of the emptied log.
    _currentLogIndex = -1;
  }
  for (const auto type : EnumValues<DebugLog::Type>()) {
    const int i = static_cast<int>(type);
    _showsType[i] = gui.Toggle(Column(filters, i + 1, COLUMNS), _showsType[i],
                               Format("{} [{}]", type, _log.Count(type)));
  }
  // The second bound keeps room for the detail strip when the area is low.
  const float listHeight = std::min(LOG_LIST_SHARE * gui.Size().y, area.size.y - DETAIL_H - GAP);
  DrawLogList(gui, CutRow(area, listHeight));
  DrawSelectedLog(gui, CutRow(area, DETAIL_H));
}

void Debugger::DrawLogList(Gui& gui, const Rect& view) {
  // Indices into the whole log, so the selection stays on its entry when the filters change.
  std::vector<int> shown;
  for (int i = 0; i < std::ssize(_log.Entries()); ++i) {
    if (_showsType[static_cast<int>(_log.Entries()[i].type)]) shown.push_back(i);
  }
  const float height = static_cast<float>(shown.size()) * (LOG_ROW_H + GAP);
  Rect content{{}, {view.size.x - SCROLL_BAR_WIDTH - GAP, height}};
  gui.BeginScroll(view, height, _listScroll);
  for (const int index : shown) {
    // Cut before the visibility test, because a skipped row must still take up its place.
    const Rect row = CutRow(content, LOG_ROW_H);
    if (!row.Overlaps({{0, _listScroll}, view.size})) continue;
    const DebugLog::LogData& entry = _log.Entries()[index];
    const std::string text = Format("[{}] [{}] {}", entry.time, entry.type, entry.message);
    // Clicking the selected row turns its toggle off, which is ignored, so it stays selected.
    if (gui.Toggle(row, index == _currentLogIndex, text, DebugLog::ColorOf(entry.type))) {
      _currentLogIndex = index;
    }
  }
  gui.EndScroll();
}

void Debugger::DrawSelectedLog(Gui& gui, const Rect& view) {
  if (_currentLogIndex < 0) return;
  const DebugLog::LogData& entry = _log.Entries()[_currentLogIndex];
  const std::string text = entry.message + "\r\n\r\n" + entry.stackTrace;
  // Every newline adds 30 to the base of 100. A one-line message with an empty trace has the two
  // of the separator, which makes 160.
  const float height = DETAIL_H + FONT * static_cast<float>(std::ranges::count(text, '\n'));
  gui.BeginScroll(view, height, _detailScroll);
  gui.Label({{}, {view.size.x - SCROLL_BAR_WIDTH - GAP, height}}, text);
  gui.EndScroll();
}

}  // namespace cabinet
