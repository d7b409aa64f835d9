/*
 * Draws the level editor and passes its clicks on. OnInit fills the palettes from the
 * configuration, then ties the controls to commands of `_editor` that are followed by RefreshView,
 * so the screen is redrawn from the editor's state and keeps no level data of its own. Indices are
 * the link between the two: the place of a palette entry is the number that the editor receives.
 * The pieces on the board are kept in `_pieces`, and are disposed and built afresh at each refresh
 * with a level open.
 */
#include "games/mazes/maze_dash/editor/editor_window.h"

#include "UI/Common/UIEditorChoice.h"
#include "UI/MazeDash/UIMazeDashEditorFrame.h"
#include "UI/MazeDash/UIMazeDashEditorMapRender.h"
#include "UI/MazeDash/UIMazeDashEditorPlayerRender.h"
#include "UI/MazeDash/UIMazeDashItemRender.h"
#include "games/mazes/maze_dash/view/board_layout.h"
#include "platform/base/enum_names.h"
#include "progress/game_slt_info.h"

namespace cabinet::maze_dash {
namespace {

using namespace UI::MazeDash;
using UI::Common::UIEditorChoice;

/// Adds an entry to a palette, with a small copy of a board piece on it.
template <class Piece>
Piece* AddChoice(tk::List& palette) {
  auto* choice = palette.AddItem<UIEditorChoice>();
  Piece* piece = choice->AddChild(Piece::CreateInstance());
  // The copy ignores touches, so that a click lands on the palette entry and reaches the list's
  // `onClickItem`.
  piece->SetTouchable(false);
  piece->SetScale(0.42f);
  piece->SetCenter(choice->Size() / 2.f);
  return piece;
}

// The snakes of a level share one colour, so only the number tells them apart: index 0 is shown as
// 1.
void ShowSnake(UIMazeDashEditorPlayerRender& render, const MazeDashLevelData& level, int index) {
  render.frmBody->ctrlColor->SetIndex(level.playerColorIndex);
  render.txtNumber->SetText(std::to_string(index + 1));
}

}  // namespace

MazeDashEditorWindow::MazeDashEditorWindow() { fitType = FitScreen::FullScreen; }

void MazeDashEditorWindow::OnInit() {
  WindowExtend::OnInit();
  _frmMazeDashEditor = Skin<UIMazeDashEditorFrame>();
  _frmPlay = _frmMazeDashEditor->frmContent->frmPlay;
  _frmPlay->lstMap->SetDefaultItem(std::string(UIMazeDashEditorMapRender::URL));
  _frmPlay->lstMap->SetGap({2, 2});
  // The renderer reads the level without a null check, so the list must have no cells until a
  // level is open. It asks for the level at each call, and so shows the current map.
  _frmPlay->lstMap->SetItemRenderer<UIMazeDashEditorMapRender>(
      {this, [this](int cell, UIMazeDashEditorMapRender* render) {
         render->ctrlCanMove->SetPage(EnumName(_editor.Level()->lstMapData[cell]));
       }});
  InitPalettes();
  InitControl();
  RefreshView();
}

void MazeDashEditorWindow::InitPalettes() {
  const UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
  // The entries must follow the values of the enum, because ClickCell casts the index of the
  // chosen entry back to a MazeDashMapState.
  for (MazeDashMapState state : EnumValues<MazeDashMapState>()) {
    AddChoice<UIMazeDashEditorMapRender>(*frame.lstMap)->ctrlCanMove->SetPage(EnumName(state));
  }
  // SelectedKind takes the index of an entry as a position in `dicItemData`, so no kind may be
  // skipped or moved here.
  for (const auto& [id, kind] : _modelMazeDash.configData.dicItemData) {
    auto* item = AddChoice<UIMazeDashItemRender>(*frame.lstItem);
    item->ctrlItem->SetPage(kind.itemName);
    // Kept so that RefreshPalettes can turn it to the direction of the next arrow.
    if (kind.itemName == "DIRECTION") _paletteArrow = item->imgItemIcon;
  }
  // Choosing entry n stores n as the level's `playerColorIndex`, so entries and colour pages must
  // have the same numbers.
  for (int color = 0; color < _modelMazeDash.configData.colorCount; ++color) {
    AddChoice<UIMazeDashPlayerBody>(*frame.lstPlayerColor)->ctrlColor->SetIndex(color);
  }
}

void MazeDashEditorWindow::InitControl() {
  const UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
  const Action refresh{this, &MazeDashEditorWindow::RefreshView};
  const auto onClick = [&](tk::Widget* button, auto command) {
    // The command is added before the refresh, since the refresh has to show what the command
    // changed.
    button->onClick.Add({this, command});
    button->onClick.Add({this, refresh});
  };
  const auto onItem = [&](tk::List* list, auto command) {
    list->onClickItem.Add({this, command});
    list->onClickItem.Add({this, refresh});
  };
  using Self = MazeDashEditorWindow;
  onItem(frame.lstMap, &Self::OnMapListClickItem);
  onItem(frame.lstItem, &Self::OnItemListClickItem);
  onItem(frame.lstPlayerColor, &Self::OnPlayerColorListClickItem);
  onItem(frame.lstPlayer, &Self::OnPlayerListClickItem);
  onItem(_frmPlay->lstMap, &Self::OnPlayMapClickItem);
  onClick(frame.btnConfirm, &Self::OnConfirmClick);
  onClick(frame.btnDeleteItem, &Self::OnDeleteItemClick);
  onClick(frame.btnAddItemRelation, &Self::OnAddItemRelationClick);
  onClick(frame.btnDeleteItemRelation, &Self::OnDeleteItemRelationClick);
  onClick(frame.btnSaveLevel, &Self::OnSaveLevelClick);
  onClick(frame.btnGenerateAnswer, &Self::OnGenerateAnswerClick);
  onClick(frame.btnGenerateAllAnswer, &Self::OnGenerateAllAnswerClick);
}

// The texts go in the order of Form's fields and are not checked here: Open parses them and
// reports bad ones in its status.
void MazeDashEditorWindow::OnConfirmClick() {
  const UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
  _editor.Open({frame.txtMode->input->Text(), frame.txtLevel->input->Text(),
                frame.txtRowCount->input->Text(), frame.txtColCount->input->Text(),
                frame.txtPlayerCount->input->Text()});
}

void MazeDashEditorWindow::RefreshView() {
  // The status is set even without a level, since that is when it asks for one to be opened.
  _frmMazeDashEditor->txtEditorState->SetTitle(_editor.Status());
  const MazeDashLevelData* level = _editor.Level();
  if (!level) return;
  _frmMazeDashEditor->txtCurrLevel->SetText(LevelKey(level->mode, level->level));
  RefreshPalettes();
  RefreshBoard(*level);
}

void MazeDashEditorWindow::RefreshPalettes() {
  const UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
  const MazeDashLevelData& level = *_editor.Level();
  // The list is emptied and refilled, because another level can have another number of snakes, and
  // a new colour changes how they look.
  frame.lstPlayer->SetItemCount(0);
  for (int i = 0; i < std::ssize(level.lstPlayerData); ++i) {
    ShowSnake(*AddChoice<UIMazeDashEditorPlayerRender>(*frame.lstPlayer), level, i);
  }
  if (_paletteArrow) _paletteArrow->SetRotation(Degrees(_editor.Direction()));

  // The editor's one selection means something different in each state, so only the list that
  // belongs to the state receives it. In ADD_ITEM with selection 2, `lstItem` marks entry 2 and
  // the other lists get −1. While a relation is being made the selection is a board cell, and no
  // list is marked.
  const EditorState state = _editor.State();
  frame.lstMap->SetSelectedIndex(state == SET_MAP ? _editor.Selection() : -1);
  frame.lstItem->SetSelectedIndex(state == ADD_ITEM ? _editor.Selection() : -1);
  frame.lstPlayerColor->SetSelectedIndex(state == SET_PLAYER_COLOR ? _editor.Selection() : -1);
  frame.lstPlayer->SetSelectedIndex(state == SET_PLAYER ? _editor.Selection() : -1);
  frame.btnDeleteItem->SetSelected(state == DELETE_ITEM);
  frame.btnAddItemRelation->SetSelected(state == ADD_ITEM_RELATION);
  frame.btnDeleteItemRelation->SetSelected(state == DELETE_ITEM_RELATION);
}

void MazeDashEditorWindow::RefreshBoard(const MazeDashLevelData& level) {
  // The member is emptied as the old pieces are disposed, so that it ends up with the new ones
  // alone.
  for (tk::Widget* piece : std::exchange(_pieces, {})) piece->Dispose();
  LayOutBoard(*_frmPlay, level);
  for (const auto& [cell, item] : level.dicItemData) {
    // KindAt looks in the model and not in `level`; the two agree because the editor's level is
    // the model's own record.
    const MazeDashItemData& kind = _modelMazeDash.KindAt(cell);
    auto* render = UIMazeDashItemRender::CreateInstance();
    render->ctrlItem->SetPage(kind.itemName);
    if (const auto arrow = item.Arrow(kind)) render->imgItemIcon->SetRotation(Degrees(*arrow));
    _pieces.push_back(PutOnCell(*_frmPlay, render, cell, _frmPlay->graphItemLayer));
  }
  for (int i = 0; i < std::ssize(level.lstPlayerData); ++i) {
    auto* render = UIMazeDashEditorPlayerRender::CreateInstance();
    ShowSnake(*render, level, i);
    const int cell = level.lstPlayerData[i].initIndex;
    _pieces.push_back(PutOnCell(*_frmPlay, render, cell, _frmPlay->graphItemLayer));
  }
  for (const auto& [cell, related] : level.dicPosRelation) {
    for (int other : related) AddRelationLine(cell, other);
  }
}

// Dividing by the board's scale undoes it: at a scale of 0.5 the line is drawn 2 units wide, which
// comes out as 1 on the screen. The line joins `_pieces`, so the next RefreshBoard removes it.
void MazeDashEditorWindow::AddRelationLine(int from, int to) {
  auto* line = _frmPlay->AddChild(New<tk::Graph>());
  // One pixel wide, however far the board is scaled down.
  line->DrawLine(std::array{CellCenter(*_frmPlay, from), CellCenter(*_frmPlay, to)},
                 Color::Rgb(0xFF0000), 1 / _frmPlay->Scale().x);
  _pieces.push_back(line);
}

}  // namespace cabinet::maze_dash
