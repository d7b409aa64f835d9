/*
 * Shows the player's row climbing from the foot of a ranking to its place. Opening fills the rows
 * from BrainModel and scrolls to the end; a sequence then enlarges the player's row, slides it
 * past the rivals it overtakes, shrinks it and renumbers the rows. The row vector keeps its first
 * order throughout, so the later steps find the player at the back and work out a rival's new
 * place from its index.
 */
#include "lobby/brain/brain_rank_window.h"

#include <algorithm>

#include "UI/Brain/UIBrainRankFrame.h"
#include "UI/Brain/UIBrainRankRender.h"
#include "UI/Brain/UIBrainRankRenders.h"
#include "UI/Common/UIWindowBase.h"
#include "lobby/brain/brain_model.h"
#include "platform/base/format.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/tween/sequence.h"
#include "progress/game_slt_info.h"
#include "progress/lobby_model.h"
#include "progress/npc_model.h"

namespace cabinet {
namespace {

using Row = UI::Brain::UIBrainRankRender;

constexpr int MEDALS = 3;
constexpr int ROWS_ABOVE_IN_VIEW = 3;
constexpr float SECONDS_PER_PLACE = 0.05f;
constexpr float STEP_SECONDS = 0.5f;

void ShowPlace(Row& row, int place) {
  // Places 1 to 3 each have a page of their own, and the rest share page 0.
  row.ctrlRank->SetIndex(place <= MEDALS ? place : 0);
  row.txtRank->SetText(std::to_string(place));
  row.txtRank2->SetText(std::to_string(place));
}

void Slide(Row& row, float y, float seconds) {
  row.TweenMove({row.X(), y}, seconds)->SetEase(Ease::LINEAR);
}

}  // namespace

void BrainRankWindow::OnInit() {
  WindowExtend::OnInit();
  _frmBrainRank = Skin<UI::Brain::UIBrainRankFrame>();
  const GameBrief& game = LobbyModel::inst().GetGameBrief(GameSltInfo::inst().name);
  _frmBrainRank->frame->SetTitle(BrainModel::GetBrainTypeDesc(game.brainType));
  // A broken package, which has been reported, has no rows to fill.
  if (!_frmBrainRank->frmRenders->Scroll()) return;
  FillRows();
  ShowRankUpEffect();
}

void BrainRankWindow::FillRows() {
  const auto players = BrainModel::inst().SimulateBrainRank(LobbyModel::inst(), NpcModel::inst(),
                                                            GameSltInfo::inst().name, _selfRank);
  tk::Component& list = *_frmBrainRank->frmRenders;
  for (int i = 0; i < std::ssize(players); ++i) {
    // The skin must hold frmRender0 to frmRender14, one for each of the RANK_LENGTH rows.
    Row* row = _lstBrainRankRender.emplace_back(list.FindChild<Row>(Format("frmRender{0}", i)));
    // The player is known by being the last entry, not by name, since a rival's name can be empty
    // too.
    row->ctrlIsSelf->SetIndex(&players[i] == &players.back());
    row->txtName->SetText(players[i].name);
    row->txtBrain->SetText(std::to_string(players[i].brain));
    ShowPlace(*row, i + 1);
  }
  // Starts at the bottom, where the player's row is.
  list.Scroll()->SetPosition(list.Scroll()->MaxPosition());
}

void BrainRankWindow::ShowRankUpEffect() {
  Row* self = _lstBrainRankRender.back();
  // The time grows with the distance, which keeps the climb at one speed: from 15 to 6 is 9
  // places, or 0.45 seconds.
  const float scrollTime = (BrainModel::RANK_LENGTH - _selfRank) * SECONDS_PER_PLACE;
  NewSequence(this)
      ->Append(self->TweenScale(Vec2(1.2f), STEP_SECONDS)->SetEase(Ease::QUAD_IN))
      ->AppendInterval(STEP_SECONDS)
      ->AppendCallback({this, [this, scrollTime] { MoveRows(scrollTime); }})
      ->AppendInterval(scrollTime)
      ->Append(self->TweenScale(Vec2(1), STEP_SECONDS)->SetEase(Ease::BACK_IN))
      ->AppendCallback({this, &BrainRankWindow::UpdateRankList});
}

void BrainRankWindow::MoveRows(float seconds) {
  const std::vector<Row*>& rows = _lstBrainRankRender;
  const int goal = _selfRank - 1;
  // The distance from one row's top to the next, which includes the gap between them. It takes at
  // least two rows to measure.
  const float pitch = rows[1]->Y() - rows[0]->Y();
  const float gap = pitch - rows[0]->Height();

  tk::ScrollPane* scroll = _frmBrainRank->frmRenders->Scroll();
  // Keeps up to three better rows in view above the goal. Place 9 puts row index 5 at the top,
  // while place 2 is held at index 0.
  const float top = rows[std::max(0, goal - ROWS_ABOVE_IN_VIEW)]->Y() - gap;
  TweenValue(this, scroll->Position(), top, seconds, [scroll](float y) {
    scroll->SetPosition(y);
  })->SetEase(Ease::LINEAR);

  Slide(*rows.back(), rows[goal]->Y(), seconds);
  // The rivals from the goal down each move by one row, which frees the player's place and fills
  // the one left at the end. For place 6 these are indexes 5 to 13.
  for (int i = goal; i < std::ssize(rows) - 1; ++i) Slide(*rows[i], rows[i]->Y() + pitch, seconds);
}

void BrainRankWindow::UpdateRankList() {
  const std::vector<Row*>& rows = _lstBrainRankRender;
  // Index i began at place i + 1 and has dropped by one. Rows above the goal have not moved and
  // keep their numbers.
  for (int i = _selfRank - 1; i < std::ssize(rows) - 1; ++i) ShowPlace(*rows[i], i + 2);
  ShowPlace(*rows.back(), _selfRank);
}

}  // namespace cabinet
