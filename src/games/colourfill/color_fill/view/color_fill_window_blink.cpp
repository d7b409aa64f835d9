/*
 * Makes path heads blink, either all of them when the level is completed or one as a nudge after a
 * pause in play. `StartBlink` notes a head and adds a timer, `OnBlinkHandler` shows the next frame
 * on every noted head, and `StopBlink` ends the run and restarts the idle clock. The frame count
 * and the list of heads are shared by all running timers.
 */
#include <array>

#include "UI/ColorFill/UIColorGridRender.h"
#include "core/time_manager.h"
#include "core/time_tool.h"
#include "games/colourfill/color_fill/rules/sprites.h"
#include "games/colourfill/color_fill/view/color_fill_window.h"

namespace cabinet::colorfill {
namespace {

constexpr std::array FRAMES{1, 2, 3, 3, 2, 1};
constexpr int FRAME_COUNT = FRAMES.size();
constexpr float FRAME_SECONDS = 0.08f, IDLE_SECONDS = 3;

}  // namespace

void ColorFillWindow::OnPlayerActive() { _lastBlinkTime = TimeHelper::realtimeSinceStartup(); }

void ColorFillWindow::StartBlink(const PointStruct& point) {
  if (!IsEndPoint(point)) return;
  effectCount = 0;
  _lstBlinkPoints.push_back(point);
  // The timers share one count, so more heads blink faster.
  TimeManager::Add(FRAME_SECONDS, {this, &ColorFillWindow::OnBlinkHandler}, true, this);
}

void ColorFillWindow::OnBlinkHandler() {
  if (IsDisposed()) return;
  // With one timer, the first tick raises the count from 0 to 1 and shows frame 1, and the sixth
  // raises it to 6 and shows frame 1 again. The seventh finds 6 and stops, about 0.56 seconds
  // after the start.
  if (effectCount++ >= FRAME_COUNT) return StopBlink();
  for (const PointStruct& point : _lstBlinkPoints) {
    GetColorGridRender(point.idx)->ShowEffect(GetColorEffectName(point.colorType, GetBlinkFrame()));
  }
}

int ColorFillWindow::GetBlinkFrame() const {
  return FRAMES[std::clamp(effectCount, 1, FRAME_COUNT) - 1];
}

void ColorFillWindow::StopBlink() {
  TimeManager::Remove({this, &ColorFillWindow::OnBlinkHandler}, true);
  _lastBlinkTime = TimeHelper::realtimeSinceStartup();
  effectCount = 0;
  for (const PointStruct& point : _lstBlinkPoints) {
    tk::Widget& effect = *GetColorGridRender(point.idx)->icon_effect;
    if (!effect.IsVisible()) return;
    effect.SetVisible(false);
  }
  _lstBlinkPoints.clear();
}

void ColorFillWindow::AllColorBlink() {
  StopBlink();
  for (ColorType color : _colorFillModel.lstTipOrder) {
    StartBlink(*_colorFillModel.lstColorPoint[color].back());
  }
}

void ColorFillWindow::SelectBlinkPoint() {
  // Measured from the player's last activity or the end of the last blink, whichever came later,
  // so nudges are at least 3 seconds apart.
  if (TimeHelper::realtimeSinceStartup() - _lastBlinkTime < IDLE_SECONDS) return;
  for (ColorType color : _colorFillModel.lstTipOrder) {
    if (!_colorFillTool.IsColorComplete(color)) {
      return StartBlink(*_colorFillModel.lstColorPoint[color].back());
    }
  }
}

}  // namespace cabinet::colorfill
