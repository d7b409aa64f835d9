/*
 * Shows one cell of the editor's board and turns a click into painting, erasing or turning,
 * depending on what the cell holds and on the clear mode.
 */
#include "games/pipes/plumber/editor/ui_pipe_node_editor.h"

#include "core/message.h"
#include "games/pipes/plumber/editor/plumber_editor_tool.h"
#include "games/pipes/plumber/view/pipe_view.h"
#include "platform/toolkit/text_field.h"

namespace cabinet::UI::Plumber {

using namespace plumber;

void UIPipeNodeEditor::ConstructFromResource() {
  UIPipeNodeEditorBase::ConstructFromResource();
  onClick.Add({this, &UIPipeNodeEditor::OnClickNode});
}

void UIPipeNodeEditor::SetIndex(int index) {
  _index = index;
  txtIndex->SetText(std::to_string(index));
  InitPipeUI();
}

void UIPipeNodeEditor::InitPipeUI() {
  // The list is emptied before the old views are disposed of, so it never holds a dead pointer.
  for (tk::Widget* view : std::exchange(_pipleUIs, {})) view->Dispose();
  for (const PipePtr& pipe : PlumberEditorModel::inst().GetPipeModel(_index)) {
    _pipleUIs.push_back(PipeView::AddTo(*this, pipe));
  }
}

void UIPipeNodeEditor::OnClickNode() {
  PlumberEditorModel& model = PlumberEditorModel::inst();
  if (!model.IsContainsPipe(_index)) {
    model.Paint(_index);
  } else if (model.isClearMode) {
    model.RemovePipe(_index);
  } else {
    // The cell keeps the same pipes after a turn, so its views are not rebuilt.
    return PlumberEditorTool::inst().RotatePipe(_index);
  }
  // Painting and erasing change which pipes there are, so the views are made anew and the editor
  // frame is asked to update its counts.
  InitPipeUI();
  Message::Send(MsgType::REQUEST_REFRESH_MAP);
}

}  // namespace cabinet::UI::Plumber
