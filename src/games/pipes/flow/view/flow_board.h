#pragma once

#include <map>
#include <string_view>

#include "games/pipes/flow/rules/flow_links.h"
#include "platform/base/vector.h"

namespace cabinet::UI::Flow {
class UIFlowGridFrame;
class UIFlowLineFrame;
class UIFlowPlayFrame;
}  // namespace cabinet::UI::Flow

namespace cabinet::flow {

/// How a kind of board is laid out.
struct BoardLayout {
  /// A pattern for the width and the height.
  std::string_view background;
  float backgroundScale = 1;
  /// Of a cell's frame, before it is scaled.
  Vec2 gridSize;
  float sizeScale;
  /// From one column to the next, and one line to the next.
  Vec2 gap;
  /// How far down the odd columns are moved, and the even ones.
  float oddDrop = 0, evenDrop = 0;
};

/// Draws a level's paths and effects into the play frame. Points are in that frame's units.
class FlowBoard : public Tracked {
 public:
  FlowBoard(UI::Flow::UIFlowPlayFrame& frmPlay, FlowLinks& links, const BoardLayout& layout);

  /// Builds the cells, a line at a time, and calls back. Nothing else may be asked for until then.
  /// Squares appear as they are built, hexagons all together.
  void CreateAllGrid(Action completeCallback);
  /// Stops building, and gives the cells back to the pool.
  void Dispose();

  Vec2 CellCenter(int cell) const;
  /// The open cell nearest to the point, however far that is. The selected path's last cell counts
  /// as a little nearer than it is, so that a finger on a border does not flicker between cells.
  int GetSelectGridIndex(Vec2 point) const;

  void RefreshAllLine();
  /// Tints the cells of every path but the selected one.
  void RefreshAllLineBg();
  void ShowTipMarks(int color);

  /// The marker under the finger, in the selected colour.
  void ShowSelect(Vec2 point);
  void ShowTouchBeginEffect();
  /// Also hides the marker, and flashes where the colour's path is joined.
  void ShowTouchEndEffect(int color);
  void ShowCompleteEffect();

 private:
  void InitBg();
  void CreateLine(int line);
  void CreateGrid(int cell);
  void FinishGrids();
  void ShowPiece(UI::Flow::UIFlowLineFrame& layer, const PathPiece& piece) const;
  UI::Flow::UIFlowLineFrame& MainLayer(int cell) const;
  /// The layer that shows the loose end of the colour's path, or null.
  UI::Flow::UIFlowLineFrame* LooseEnd(int color) const;

  UI::Flow::UIFlowPlayFrame& _frmPlay;
  FlowLinks& _links;
  BoardLayout _layout;
  /// By open cell.
  std::map<int, UI::Flow::UIFlowGridFrame*> _dicGridFrame;
  UI::Flow::UIFlowLineFrame* _frmSelect = nullptr;
  UI::Flow::UIFlowLineFrame* _frmLinkComplete = nullptr;
};

}  // namespace cabinet::flow
