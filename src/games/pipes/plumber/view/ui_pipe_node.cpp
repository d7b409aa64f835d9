/*
 * Stands for one cell of the board, with a view for each of its pipes. A tap goes to PlumberTool,
 * and the rest events of the pipes tell when the cell may be tapped again.
 */
#include "games/pipes/plumber/view/ui_pipe_node.h"

#include <algorithm>

#include "core/message.h"
#include "core/sound_tool.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "games/pipes/plumber/view/pipe_view.h"
#include "platform/toolkit/graph.h"

namespace cabinet::UI::Plumber {

using namespace plumber;

void UIPipeNode::ConstructFromResource() {
  UIPipeNodeBase::ConstructFromResource();
  onClick.Add({this, &UIPipeNode::OnPipeClick});
}

void UIPipeNode::InitInfo(int index) {
  _indexInMap = index;
  for (const PipePtr& pipe : PlumberModel::inst().GetPipeModel(index)) {
    _pipeUIs.push_back(PipeView::AddTo(*this, pipe));
    pipe->AddListener(PlumberEvent::ONE_PIPE_ROTATE_OVER, {this, &UIPipeNode::OnPipeUiRotateOver});
  }
  // Faint empty cells let the outline of the pipework show.
  if (_pipeUIs.empty()) bg->SetAlpha(0.35f);
}

void UIPipeNode::RotateAllPipe() {
  for (PipeView* view : _pipeUIs) view->Spin();
}

void UIPipeNode::OnPipeClick() {
  PlumberTool::inst().RotatePipeModel(_indexInMap, true);
  // Locking after the turn makes the lock hold even if the turn wins and the guide, in ending,
  // opens its cells.
  SetTouchable(false);
  SoundTool::inst().PlaySoundEffect("Sound/Plumber/pipe_click");
}

void UIPipeNode::OnPipeUiRotateOver() {
  // In a cell of two pipes, the first to rest finds the other still turning and leaves the rest to
  // it.
  if (std::ranges::any_of(_pipeUIs, &PipeView::IsTurning)) return;
  Message::Send(MsgType::PIPE_UI_ROTATE_OVER);
  SetTouchable(true);
}

}  // namespace cabinet::UI::Plumber
