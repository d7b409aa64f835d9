/*
 * Lays the editor's board out as a square list, giving each node only its cell index.
 */
#include "games/pipes/plumber/editor/ui_plumber_editor_map.h"

#include "UI/Plumber/UIPipeNodeEditor.h"
#include "games/pipes/plumber/editor/plumber_editor_model.h"
#include "platform/toolkit/list.h"

namespace cabinet::UI::Plumber {
namespace {

void OnMapItemRender(int index, UIPipeNodeEditor* node) { node->SetIndex(index); }

}  // namespace

void UIPlumberEditorMap::Rebuild() {
  const plumber::PipeMap& board = plumber::PlumberEditorModel::inst();
  lstMap->SetColumnCount(board.mapLength);
  lstMap->SetItemRenderer<UIPipeNodeEditor>(&OnMapItemRender);
  lstMap->SetItemCount(board.CellCount());
  // Fitting needs the columns and items set, and centring needs the fitted size.
  lstMap->ResizeToFit();
  lstMap->SetCenter(Size() / 2.f);
  const std::string side = std::to_string(board.mapLength);
  // A side without a page of its own falls back to "def".
  ctrlMapScale->SetPage(ctrlMapScale->HasPage(side) ? side : "def");
}

}  // namespace cabinet::UI::Plumber
