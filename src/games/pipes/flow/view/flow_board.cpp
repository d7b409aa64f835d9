/*
 * Turns the cells and layers of FlowLinks into frames on the play frame, and points back into
 * cells. A timer builds one line of cells at each tick, and a last tick stacks the frames and
 * creates the marker and the joining flash, which the touch methods use without a null check. From
 * then on RefreshAllLine copies the shown layers into the frames; it also stops tail effects, so
 * new ones have to be played after it. Frames are borrowed from a shared pool and go back in
 * Dispose.
 */
#include "games/pipes/flow/view/flow_board.h"

#include <algorithm>

#include "UI/Common/UIFinishEffectFrame.h"
#include "UI/Flow/UIFlowGridFrame.h"
#include "UI/Flow/UIFlowLineFrame.h"
#include "UI/Flow/UIFlowPlayFrame.h"
#include "core/time_manager.h"
#include "games/pipes/flow/view/flow_frame_object_pool.h"
#include "platform/base/format.h"
#include "platform/toolkit/image.h"

namespace cabinet::flow {
namespace {

using UI::Flow::UIFlowGridFrame;
using UI::Flow::UIFlowLineFrame;

constexpr float SECONDS_PER_LINE = 0.05f;
constexpr float WAVE_SECONDS_PER_CELL = 0.05f;
constexpr Vec2 SELECT_SIZE{200, 200};
/// As a share of a cell frame's area, taken off a squared distance.
constexpr float LAST_CELL_BIAS = 0.1f;

FlowLineType LineTypeOf(PathPiece::Shape shape, bool isHexes) {
  using enum FlowLineType;
  switch (shape) {
    case PathPiece::Shape::NONE: break;
    case PathPiece::Shape::DOT: return isHexes ? HexesInit : RectInit;
    case PathPiece::Shape::HEAD: return isHexes ? HexesHead : RectHead;
    case PathPiece::Shape::BODY: return isHexes ? HexesBody : RectBody;
    case PathPiece::Shape::TAIL: return isHexes ? HexesTail : RectTail;
    // There is no hexagon variant of this piece, so isHexes makes no difference.
    case PathPiece::Shape::BRIDGE: return RectBridge;
  }
  return None;
}

}  // namespace

FlowBoard::FlowBoard(UI::Flow::UIFlowPlayFrame& frmPlay, FlowLinks& links,
                     const BoardLayout& layout)
    : _frmPlay(frmPlay), _links(links), _layout(layout) {
  InitBg();
}

void FlowBoard::InitBg() {
  tk::Image& background = *_frmPlay.imgBg;
  background.SetUrl(Format(_layout.background, _links.Level().width, _links.Level().height));
  background.SetSize(background.NaturalSize());
  background.SetScale(_layout.backgroundScale);
  background.SetCenter(_frmPlay.Size() / 2.f);
}

void FlowBoard::CreateAllGrid(Action completeCallback) {
  const int height = _links.Level().height;
  auto step = [=, this, line = 0]() mutable {
    if (line < height) return CreateLine(line++);
    FinishGrids();
    completeCallback();
  };
  TimeManager::Add(SECONDS_PER_LINE, {this, step}, height + 1, this);
}

void FlowBoard::Dispose() {
  // The timer goes first, or a later tick would build cells on a board that has given them up.
  // Emptying the map by exchange keeps a second call from storing a frame twice.
  TimeManager::Remove(this);
  for (auto [cell, frame] : std::exchange(_dicGridFrame, {})) {
    FlowFrameObjectPool::inst().Store(frame);
  }
}

Vec2 FlowBoard::CellCenter(int cell) const {
  const auto [column, line] = _links.Grid().GetColumnAndLine(cell);
  // With a width of 5 the middle is 2, so column 2 lies on the frame's centre; with 4 it is 1.5,
  // and columns 1 and 2 lie half a gap to either side.
  const Vec2 middle = Vec2(_links.Level().width - 1, _links.Level().height - 1) / 2.f;
  const float drop = column % 2 == 0 ? _layout.evenDrop : _layout.oddDrop;
  return _frmPlay.Size() / 2.f + (Vec2(column, line) - middle) * _layout.gap + Vec2(0, drop);
}

int FlowBoard::GetSelectGridIndex(Vec2 point) const {
  const int color = _links.SelectedColor();
  const int last = color == NO_COLOR ? -1 : _links.PathOf(color).back();
  const auto distance = [&](const auto& entry) {
    const Vec2 away = point - CellCenter(entry.first);
    // For a cell frame of 100 by 100 the bias is 1000. A last cell 50 units away then scores 1500
    // and beats another cell 45 away, which scores 2025.
    const float bias = LAST_CELL_BIAS * _layout.gridSize.x * _layout.gridSize.y;
    return glm::dot(away, away) - (entry.first == last ? bias : 0);
  };
  return std::ranges::min_element(_dicGridFrame, {}, distance)->first;
}

void FlowBoard::RefreshAllLine() {
  _links.RefreshAllLine();
  for (auto [cell, frame] : _dicGridFrame) {
    frame->frmLine->StopTailEffects();
    ShowPiece(*frame->frmLine, _links.Shown(cell).main);
    ShowPiece(*frame->frmLine2, _links.Shown(cell).second);
  }
}

void FlowBoard::RefreshAllLineBg() {
  for (auto [cell, frame] : _dicGridFrame) {
    frame->frmLineBg->SetVisible(false);
    frame->frmLineBg2->SetVisible(false);
  }
  const auto type = _links.Grid().IsHexes() ? FlowLineType::HexesBg : FlowLineType::RectBg;
  for (int color = 0; color < _links.ColorCount(); ++color) {
    if (color == _links.SelectedColor()) continue;
    // Takes whole paths, so a path that is only cut for the moment keeps its tint during the
    // gesture.
    for (int cell : _links.PathOf(color)) {
      UIFlowGridFrame* frame = _dicGridFrame.at(cell);
      (_links.Grid().IsBridge(cell) ? frame->frmLineBg2 : frame->frmLineBg)->Show(type, color);
    }
  }
}

void FlowBoard::ShowTipMarks(int color) {
  const FlowAnswerData& answer = _links.Answer(color);
  for (int dot : {answer.FirstDot(), answer.LastDot()}) {
    _dicGridFrame.at(dot)->imgTip->SetVisible(true);
  }
}

void FlowBoard::ShowSelect(Vec2 point) {
  _frmSelect->Show(FlowLineType::Select, _links.SelectedColor());
  _frmSelect->SetCenter(point);
}

void FlowBoard::ShowTouchBeginEffect() {
  const int color = _links.SelectedColor();
  if (UIFlowLineFrame* end = LooseEnd(color)) end->tTailTouchBegin->Play();
  const Path& path = _links.PathOf(color);
  for (int dot : {_links.Answer(color).FirstDot(), _links.Answer(color).LastDot()}) {
    // A path of one cell has its front and back on the starting dot but joins nothing, so that dot
    // pulses too.
    const bool isJoined = path.size() > 1 && (dot == path.front() || dot == path.back());
    if (!isJoined) MainLayer(dot).tHeadClick->Play();
  }
}

// Takes the colour as an argument, because EndLink has already cleared the selection by the time
// this is called.
void FlowBoard::ShowTouchEndEffect(int color) {
  _frmSelect->SetVisible(false);
  if (UIFlowLineFrame* end = LooseEnd(color)) end->tTailTouchEnd->Play();
  if (!_links.IsLinkComplete(color)) return;
  _frmLinkComplete->Show(FlowLineType::LinkComplete, color);
  _frmLinkComplete->SetCenter(CellCenter(_links.PathOf(color).back()));
  _frmLinkComplete->tLinkComplete->Play();
}

void FlowBoard::ShowCompleteEffect() {
  for (auto [cell, frame] : _dicGridFrame) {
    const auto [column, line] = _links.Grid().GetColumnAndLine(cell);
    frame->tComplete->Play(1, (column + line) * WAVE_SECONDS_PER_CELL);
  }
}

void FlowBoard::CreateLine(int line) {
  for (int column = 0; column < _links.Level().width; ++column) {
    const int cell = _links.Grid().GetGridIndex(column, line);
    // Closed cells get no frame, so at() on the map throws for them.
    if (_links.Grid().IsOpen(cell)) CreateGrid(cell);
  }
}

void FlowBoard::CreateGrid(int cell) {
  UIFlowGridFrame* frame = FlowFrameObjectPool::inst().Get();
  _dicGridFrame[cell] = frame;
  frame->SetSize(_layout.gridSize);
  frame->SetScale(_layout.sizeScale);
  frame->SetCenter(CellCenter(cell));
  frame->Follow(tk::Relation::CENTER);
  // Hexagons wait for FinishGrids, which needs all of them before it can sort.
  if (!_links.Grid().IsHexes()) _frmPlay.AddChild(frame);
  frame->ctrlLevelType->SetPage(EnumName(_links.Level().levelType));
  frame->imgBridge->SetVisible(_links.Grid().IsBridge(cell));

  const PathPiece& dot = _links.Shown(cell).main;
  if (dot.color == NO_COLOR) return;
  ShowPiece(*frame->frmLine, dot);
  frame->tInit->SetValue("scaleEnd", Vec2(_layout.sizeScale));
  frame->tInit->Play();
}

void FlowBoard::FinishGrids() {
  // Lower cells are drawn over upper ones, and a line of hexagons is not level.
  std::vector<UIFlowGridFrame*> frames;
  for (auto [cell, frame] : _dicGridFrame) frames.push_back(frame);
  std::ranges::stable_sort(frames, {}, &UIFlowGridFrame::Y);
  for (UIFlowGridFrame* frame : frames) _frmPlay.AddChild(frame);

  // Added after the cells, so that the marker and the flash lie above them.
  _frmSelect = _frmPlay.AddChild(UIFlowLineFrame::CreateInstance());
  _frmSelect->SetSize(SELECT_SIZE);
  _frmLinkComplete = _frmPlay.AddChild(UIFlowLineFrame::CreateInstance());
  _frmLinkComplete->SetSize(Vec2(_layout.gridSize.y * _layout.sizeScale));
  _frmPlay.AddChild(_frmPlay.frmFinish);
}

void FlowBoard::ShowPiece(UIFlowLineFrame& layer, const PathPiece& piece) const {
  if (piece.color == NO_COLOR) return layer.SetVisible(false);
  layer.Show(LineTypeOf(piece.shape, _links.Grid().IsHexes()), piece.color);
  layer.RotateLine(piece.angle1, piece.angle2);
}

UIFlowLineFrame& FlowBoard::MainLayer(int cell) const { return *_dicGridFrame.at(cell)->frmLine; }

// Tail effects play on the main layer only. An end on a bridge may lie on the second layer, so it
// gives null, as do an empty path and one that ends on a dot.
UIFlowLineFrame* FlowBoard::LooseEnd(int color) const {
  const Path& path = _links.PathOf(color);
  if (path.empty() || _links.Answer(color).IsDot(path.back()) ||
      _links.Grid().IsBridge(path.back())) {
    return nullptr;
  }
  return &MainLayer(path.back());
}

}  // namespace cabinet::flow
