#pragma once

#include "progress/play/game_window.h"

namespace cabinet::UI::Plumber {
class UIPlumberWindow;
}

namespace cabinet::plumber {

/// The pipe game's play screen, for the board in `PlumberModel::inst()`.
class PlumberWindow : public GameWindow {
 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  void InitControl();
  void RefreshColorTip();
  bool OnClickTip();
  void UseTipBuffer();
  void OnRotateOneCircle();
  void OnClickReset();
  void OnAccessAllAnswer();

  UI::Plumber::UIPlumberWindow* _plumberWindow = nullptr;
  bool _isGameEnd = false;
};

}  // namespace cabinet::plumber
