#pragma once

#include <vector>

#include "games/colourfill/rules/fill_play.h"
#include "platform/toolkit/list.h"
#include "platform/tween/tween.h"
#include "progress/play/game_window.h"

namespace cabinet::UI::Common {
class UIAdGameTipsCom;
}

namespace cabinet::colorfill {

/// What the play windows of both games share: the board of cells, dragging and cutting, the play
/// clock and the reset. A game says how a cell looks, and brings its own hints and guide.
class FillWindow : public GameWindow {
 public:
  /// The middle of a cell, on the stage.
  Vec2 CellOnStage(int index) const;
  /// False while the board fades in or a cut plays, and once the level is won.
  bool IsBoardTouchable() const { return _parts.frame->IsTouchable(); }
  /// Empties the cell and the rest of its path at once. A start keeps its colour.
  void ClearGridColor(int index);

 protected:
  enum class TouchState { TouchBegin, TouchEnd };

  struct Style {
    float cellSize, maxScale;
    const char *moveSound, *clearSound;
  };
  /// The widgets that both skins have.
  struct Parts {
    tk::Widget *frame, *frmTopArea, *bottomAreaFrame, *frmPlay, *card;
    tk::List* ListGrid;
    tk::Widget *btnReset, *btnHome;
    UI::Common::UIAdGameTipsCom* comAdTips;

    static Parts Of(auto& skin) {
      auto* play = skin.frmPlay;
      auto* bottom = skin.bottomAreaFrame;
      return {&skin,
              skin.frmTopArea,
              bottom,
              play,
              play->card,
              play->ListGrid,
              bottom->btnReset,
              bottom->btnHome,
              bottom->comAdTips};
    }
  };
  /// A cell's widget, with the animations that both kinds have. It is hidden by its alpha, because
  /// a list gives an invisible item no place.
  struct CellView {
    tk::Component* view;
    tk::Transition *tFadeIn, *chongzhi, *zhengdong;
  };

  explicit FillWindow(Style style) : _style(style) {}

  /// Builds the board and starts play; for a game's `OnInit`.
  void StartPlay(const Parts& parts, FillPlay& play);
  void OnShown() override;
  void OnDispose() override;

  /// Shows a cell that is not blocked.
  virtual void DrawGrid(const PointStruct& point) = 0;
  virtual void RenderBlockedGrid(int index) = 0;
  virtual bool AcceptsMoves() const = 0;
  virtual void CheckGuide() = 0;
  /// Asked only while the level is incomplete, and no cut plays. False when none was given.
  virtual bool GiveHint() = 0;
  virtual bool IsHinting() const { return false; }
  virtual void OnPlayerActive() {}
  virtual void onHomeClick() { OnHomeClick(); }
  virtual void OnLevelCompletedHandle();
  virtual void UpdateCountdown();
  /// Cuts the point's path back to it, cell by cell, and leaves it selected.
  virtual void TweenClearColorPoint(PointStruct& _pointStruct);

  void DrawAllGridColor();
  void RandomFadeIn(int index, bool isReset);
  /// Makes the frame touchable, unless something is still playing out or the level is won.
  void AllowTouch();

  std::vector<CellView> dicColorRender;
  /// The cells' centres. Like every touch position here, they are in the play frame's units.
  std::vector<Vec2> dicColorPos;
  Parts _parts{};

 private:
  void InitView();
  void InitColorList();
  void RenderColorGrid(int _index, tk::Component* _obj);
  void InitControl();
  void SetGridColor(PointStruct& _point);
  void BarTouch(float seconds);
  bool OnClickHint();
  void OnReset();
  void PlayResetFadeIn();
  void AddRouletteTryCount();
  void ZoomBoard(float from, float to);
  void OnCompleteShakeEnd();

  void StartCountdown();
  void StopCountdown();
  void OnMenuOpen();
  void OnMenuClose() { StartCountdown(); }

  // fill_window_touch.cpp
  void OnTouchBegin();
  void OnTouchEnd();
  void OnGridTouchBegin(const tk::TouchEvent& context);
  void OnGridTouchEnd();
  void UpdateTouchPos();
  /// Of the open cells around the selection, or −1.
  int GetNearestGrid(Vec2 touchPos) const;
  void OnGridTouchOver(int gridIndex, Vec2 touchPos);
  void StepBack(PointStruct& point);
  void CutTo(ColorType color, int place);
  void OnCutEnd();
  void Shake4Snake(ColorType colorType);
  void CancleShake(ColorType colorType);

  Style _style;
  FillPlay* _play = nullptr;
  TouchState _touchState = TouchState::TouchEnd;
  bool _isUndidInCurrTouch = false, _isWon = false;
  Handle<Tween> _clearColorTweener;
  float _beginTime = 0, _passTimeBeforePause = 0;
  int _allPassTime = 0;
  float _currScale = 1;
};

}  // namespace cabinet::colorfill
