#pragma once

#include "games/mazes/moonie/view/moonie_board.h"
#include "platform/toolkit/swipe_gesture.h"
#include "progress/play/game_window.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}

namespace cabinet::moonie {

/// Plays the level that the loader has put into the app's model.
class MooniePlayWindow final : public GameWindow {
 public:
  MooniePlayWindow();

  const MooniePlay& Play() const { return _play; }

  // For developers: no control leads to these.

  /// Searches on from the ball's cell on a thread of its own, and shows the first slides found.
  void HintStart();
  /// Paints the floor row by row, and wins.
  engine::Routine PassLevel();
  /// Goes back to where hints have come, with no reset of the board, and shows the next one.
  void ResetFindPath();
  /// Adds the latest slide or replay to `allPath`.
  void AddPath();
  /// The moves that `AddPath` has joined, for `UpDateLevelData`.
  Path allPath;
  /// Makes the path the level's answer, and writes the level among the level tool's files.
  void UpDateLevelData(Path path);
  void OnClickUndo();
  /// Slides the way of the whole drag so far, however short it is.
  void OnSwipeGesture();

 private:
  /// The prize wheel is offered after so many resets, or hints that paint nothing.
  static constexpr int SHOW_TURNTABLE_NUM = 3;
  static constexpr float CELL_SECONDS = 0.02f;

  void OnInit() override;
  void InitView();
  void InitControl();
  void StartGameShow();
  void OnDispose() override;
  /// The back key does nothing here.
  void OnBackMenuClick() override {}
  void OnClickHome();

  void OnSwipeGestureMove();
  void OnSwipeGestureEnd();
  void TrySlide(MoveDirection direction);
  engine::Routine StartMove(MoveDirection direction);
  void Bump(MoveDirection direction);
  void EndMove();
  void ShowFinishEffect();
  /// Input is refused during a slide, a reset or a hint, and after the win.
  bool IsBusy() const;

  void OnClickAgain();
  void PlayAgainAnim();
  void ResetSmallCallBack();
  void ResetMaxCallBack();
  static void CountTowardsWheel(int& count);

  // In moonie_play_window_help.cpp.
  bool OnClickHint();
  engine::Routine AgainInit();
  engine::Routine PlayReplay(Replay replay);
  engine::Routine WaitThreadComplete();
  void CheckFingleGuide();
  /// Tells whether the tutorial, if there is one, lets the swipe through, and then moves it on.
  bool PassesGuide(MoveDirection direction);
  void UpdateFingerGuide();
  void ReleaseFingerTween();

  MooniePlay _play;
  UI::Moonie::UIMooniePlayFrame* _frmMooniePlay = nullptr;
  std::optional<MoonieBoard> _board;
  std::optional<tk::SwipeGesture> _swipeGesture;
  /// The latest slide or replay, from the cell on which the ball stood.
  Path _lisMovePath;
  /// The point of the drag from which the next swipe is measured.
  Vec2 _vecFinglePos{};
  /// A slide or a hint is under way, or the level is won.
  bool _OnMove = false;
  int _resetNum = 0, _stepNoNum = 0;
  /// How many of the tutorial's swipes have been made; nothing in a level without one.
  std::optional<std::size_t> _intGuideSetpNum;
  UI::Common::UICommonGuideFrame* _guideFinger = nullptr;
};

}  // namespace cabinet::moonie
