/*
 * Shows the player where to go: a guide text, a hand that demonstrates the next stretch, and the
 * steps that tips reveal on the points. `InitGuildTip` decides whether the hand is needed, and
 * `CheckFingleGuide` acts on that once the stroke and the board exist. A change of the model's tip
 * count starts a routine that labels the points one by one.
 */
#include "UI/Common/UICommonGuideFrame.h"
#include "UI/OneLine/UIPlayFrame.h"
#include "games/lines/oneline/rules/ol_guide_manager.h"
#include "games/lines/oneline/view/play_window.h"
#include "progress/game_slt_info.h"

namespace cabinet::oneline {

using UI::Common::UICommonGuideFrame;

/// From a point component's corner to the hand's.
constexpr Vec2 FINGER_OFFSET{23, 18};
constexpr float REVEAL_SECONDS = 0.5f, SWAP_SECONDS = 1;

void PlayWindow::InitGuildTip() {
  const GameName game = GameSltInfo::inst().name;
  const auto text = OLGuideManager::inst().GetGuideTip(game, _level, _stage);
  _frmPlay->txtGuideTip->SetText(text.value_or(""));
  _frmPlay->txtGuideTip->SetVisible(text.has_value());
  _needFingleGuide = OLGuideManager::inst().NeedsFingerGuide(game, _level, _stage);
}

void PlayWindow::CheckFingleGuide() {
  if (!_needFingleGuide) return;
  _guideFinger = _frmPlay->frmPlayArea->AddChild(UICommonGuideFrame::CreateInstance());
  _stroke->onChange.Add({this, &PlayWindow::UpdateFingerGuide});
  // The hand must already show before the stroke first changes.
  UpdateFingerGuide();
}

void PlayWindow::UpdateFingerGuide() {
  const PathData& path = _oneLineModel.pathData;
  // An empty stroke is treated like one with a single point, so the hand shows the first stretch.
  // After three points it goes from the answer's third point to its fourth. Only the number of
  // points counts here, not which they are.
  const int next = std::max(static_cast<int>(_stroke->Points().size()), 1);
  if (next >= path.AnswerLength()) return _guideFinger->Dismiss();
  UpdateFingerTween((*path.lstResultPath)[next - 1], (*path.lstResultPath)[next]);
}

void PlayWindow::UpdateFingerTween(int tipBeginIndex, int tipEndIndex) {
  const Vec2 from = _board->GetUIPoint(tipBeginIndex).Position() + FINGER_OFFSET;
  const Vec2 to = _board->GetUIPoint(tipEndIndex).Position() + FINGER_OFFSET;
  _guideFinger->Demonstrate({.path = UICommonGuideFrame::Straight(from, to),
                             .move = 2,
                             .ease = Ease::QUAD_OUT,
                             .lifts = true});
}

void PlayWindow::OnTipBtnClick() {
  _stuckGuide->Hide();
  _stuckGuide->CountUpTo(StuckGuide::TIP_GUIDE_COUNT);
}

bool PlayWindow::OnTipClick() { return _stroke->Tip(); }

void PlayWindow::OnTipCountUpdate(int previousCount) {
  // When the count rises from 2 to 5 and the answer has 4 steps, steps 3 and 4 are revealed.
  const int last = std::min(_oneLineModel.tipCount(), _oneLineModel.pathData.AnswerLength());
  engine::StartRoutine(this, ShowTipIndex(previousCount + 1, last));
}

engine::Routine PlayWindow::ShowTipIndex(int fromStep, int toStep) {
  for (int step = fromStep; step <= toStep; ++step) {
    _board->GetUIPoint((*_oneLineModel.pathData.lstResultPath)[step - 1]).ActiveTip(step);
    co_await engine::WaitSeconds(REVEAL_SECONDS);
  }
}

void PlayWindow::OnPointMaxTipUpdate() {
  // A point sends this at each reveal that leaves it with two or more steps. One timer serves them
  // all, so they swap together.
  if (_timeIdSwapTip != 0) return;
  _timeIdSwapTip = TimeManager::Add(SWAP_SECONDS, {this, &PlayWindow::OnTipSwap}, true, this);
}

void PlayWindow::OnTipSwap() {
  for (Board::Point* point : _board->Points()) point->SwapTip();
}

}  // namespace cabinet::oneline
