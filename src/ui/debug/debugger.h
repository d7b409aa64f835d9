#pragma once

#include <array>
#include <string>

#include "core/single_component.h"
#include "ui/debug/debug_log.h"

namespace cabinet {

/// The on-screen console that `--console` places: a frame-rate button that opens into the log,
/// facts about the device, and a command line.
class Debugger final : public SingleComponent<Debugger> {
 public:
  static constexpr char OBJECT_NAME[] = "Debugger";

  /// Without it nothing is drawn. It has to be on at the start for the log to be heard.
  bool AllowDebugging = true;
  Delegate<bool(const std::string&)> gmInstructionHandleCallback;

  const DebugLog& log() const { return _log; }

 private:
  enum class DebugType { Console, Memory, System, Screen, Quality, Environment };
  static constexpr Rect COLLAPSED{{0, 0}, {200, 100}};

  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnGui(engine::Gui& gui) override;
  void OnDestroy() override;

  void OnLog(const LogEntry& entry) { _log.Add(entry); }
  void DrawFpsButton(engine::Gui& gui, const Rect& rect);
  void DrawCommandLine(engine::Gui& gui, Rect row);
  void DrawTabs(engine::Gui& gui, const Rect& row);
  void DrawOpenTab(engine::Gui& gui, const Rect& area);
  void DrawConsole(engine::Gui& gui, Rect area);
  void DrawLogList(engine::Gui& gui, const Rect& view);
  void DrawSelectedLog(engine::Gui& gui, const Rect& view);

  DebugLog _log;
  bool _hearsOtherThreads = false;
  std::array<bool, DebugLog::TYPE_COUNT> _showsType{true, true, true, true};
  int _currentLogIndex = -1;
  float _listScroll = 0, _detailScroll = 0, _systemScroll = 0;

  DebugType _debugType = DebugType::Console;
  bool _expansion = false;
  Rect _windowRect = COLLAPSED;
  std::string _currGmInstruction;

  int _fps = 0, _frameCount = 0;
  double _lastFpsTime = 0;
};

}  // namespace cabinet
