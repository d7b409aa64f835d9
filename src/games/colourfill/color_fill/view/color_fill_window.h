#pragma once

#include "games/colourfill/color_fill/rules/color_fill_play.h"
#include "games/colourfill/view/fill_window.h"

namespace cabinet::UI::ColorFill {
class UIColorFillFrame;
class UIColorGridRender;
}  // namespace cabinet::UI::ColorFill

namespace cabinet::colorfill {

/// Plays the level that `ColorFillModel` holds.
class ColorFillWindow final : public FillWindow {
 public:
  ColorFillWindow();

  /// Null for a cell that the board does not have.
  UI::ColorFill::UIColorGridRender* GetColorGridRender(int index) const;

 private:
  void OnInit() override;
  void DrawGrid(const PointStruct& point) override;
  void RenderBlockedGrid(int index) override;
  bool AcceptsMoves() const override { return _colorFillModel.isCanTouch; }
  bool GiveHint() override;
  void CheckGuide() override;
  void OnPlayerActive() override;
  void onHomeClick() override;
  void OnLevelCompletedHandle() override;
  void UpdateCountdown() override;

  /// The cells that a head has still to go, or a number cell's number.
  void SetGridCount(UI::ColorFill::UIColorGridRender& view, const PointStruct& point);
  /// The key, lock or arrow.
  void SetGridTip(UI::ColorFill::UIColorGridRender& view, const PointStruct& point);
  void StopCurrGuide();

  // color_fill_window_blink.cpp
  void StartBlink(const PointStruct& point);
  void OnBlinkHandler();
  int GetBlinkFrame() const;
  void StopBlink();
  void AllColorBlink();
  void SelectBlinkPoint();

  ColorFillModel& _colorFillModel = ColorFillModel::inst();
  ColorFillTool& _colorFillTool = ColorFillTool::inst();
  ColorFillPlay _play{_colorFillTool};
  UI::ColorFill::UIColorFillFrame* _frmColorFill = nullptr;
  tk::Transition* _guideAnimation = nullptr;

  /// Copies, as they were when they began to blink.
  std::vector<PointStruct> _lstBlinkPoints;
  int effectCount = -1;
  float _lastBlinkTime = 0;
};

}  // namespace cabinet::colorfill
