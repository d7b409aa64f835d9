/*
 * Puts up the rating dialog at once or after a delay, and turns every way out of it into one
 * answer. The buttons are wired in `OnInit`, even while the frame is still hidden. Agreeing sends
 * true; refusing and closing both end in `OnDisagreeClick`, which sends false.
 */
#include "ui/dialogs/score_window.h"

#include "UI/Common/UIScoreWindow.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "ui/dialogs/score_flag.h"
#include "ui/dialogs/support_links.h"

namespace cabinet {
namespace {

constexpr float DELAY_SECONDS = 1;

}  // namespace

ScoreWindow::ScoreWindow(bool bDelayShow) : _bDelayShow(bDelayShow) {
  fitType = FitScreen::FullScreen;
}

void ScoreWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = Skin<UI::Common::UIScoreWindow>();
  UI::Common::UIScoreFrame* dialog = _uiPanel->scoreFrame;
  if (_bDelayShow) {
    dialog->SetVisible(false);
    _uiPanel->modalBG->SetAlpha(0);
    TimeManager::Add(DELAY_SECONDS, {this, &ScoreWindow::ShowFrame}, false, this);
  } else {
    ShowFrame();
  }
  dialog->btnAgree->onClick.Add({this, &ScoreWindow::OnAgreeClick});
  dialog->btnDisagree->onClick.Add({this, &ScoreWindow::OnDisagreeClick});
  dialog->frame->btnClose->onClick.Add({this, &ScoreWindow::OnCloseBtnClick});
}

void ScoreWindow::ShowFrame() {
  bringToFrontOnClick = true;
  _uiPanel->modalBG->SetAlpha(modalAlpha);
  _uiPanel->scoreFrame->SetVisible(true);
  _uiPanel->scoreFrame->t0->Play();
}

void ScoreWindow::OnAgreeClick() {
  AppTool::OpenScorePage();
  // The flag is set before the message goes out, because the settings window rereads it as soon as
  // it hears `IS_SCORED`.
  ScoreFlag::MarkScored();
  Message::Send(MsgType::IS_SCORED, true);
  Close();
}

void ScoreWindow::OnDisagreeClick() {
  Close();
  Message::Send(MsgType::IS_SCORED, false);
}

void ScoreWindow::OnCloseBtnClick() {
  // The window closes by way of the transition `t1`, which is handed the refusal as its callback.
  _uiPanel->scoreFrame->t1->Play({this, &ScoreWindow::OnDisagreeClick});
}

}  // namespace cabinet
