#pragma once

#include "core/game_state.h"
#include "core/model_base.h"
#include "games/shapes/folding/rules/blocks_range.h"
#include "platform/base/singleton.h"

namespace cabinet::folding {

enum class FoldingBlocksEvent { GAME_STATE_CHANGE };

inline constexpr int NO_COLOR = -1;

/// One cell of the board.
struct FoldingBlocksGridModel {
  IVec2 gridPos{};
  int color = NO_COLOR;
  bool isStart = false;
};

/// One fold.
struct FoldingBlocksOperationModel {
  int operationColor = 0;
  Direction operationDirection = Direction::NONE;

  bool operator==(const FoldingBlocksOperationModel&) const = default;
};

/// The board in play. A fold mirrors all of a colour across one side of its rectangle, and the
/// level is won when every cell is covered.
class FoldingBlocksGameModel : public ModelBase, public Singleton<FoldingBlocksGameModel> {
 public:
  struct Undone {
    FoldingBlocksOperationModel operation;
    Cells lstRemovedGrid;
  };

  void Init(FoldingBlocksLevelData level);
  void Dispose() override;

  const FoldingBlocksLevelData& levelData() const { return _levelData; }
  /// By column, then row.
  const std::vector<FoldingBlocksGridModel>& lstGridModel() const { return _lstGridModel; }
  const std::vector<BlocksRange>& lstBlocksRange() const { return _lstBlocksRange; }
  /// Oldest first.
  const std::vector<FoldingBlocksOperationModel>& lstOperation() const { return _lstOperation; }
  /// A colour that a hint has laid out stays as it is.
  const std::vector<bool>& lstIsTipColor() const { return _lstIsTipColor; }
  /// `NO_COLOR` for an empty cell, a hole, or a place off the board.
  int ColorAt(IVec2 cell) const;
  Cells CellsOf(int color) const;

  /// The cells that the fold would cover. Nothing when one of them is not an empty cell.
  std::optional<Cells> CanFoldBlocks(int foldColor, Direction foldDirection) const;
  void FoldBlocks(int foldColor, Direction foldDirection, const Cells& lstAddedGrid);
  /// Takes back the last fold, which must exist.
  Undone Undo();
  void Reset();
  /// Lays out the first colour that is not yet right, and sends those in its way back to their
  /// start. False when there is none.
  bool Tip();
  bool CheckGameComplete() const;

  bool isGuideLevel() const { return !_levelData.lstGuideData.empty(); }
  /// The tutorial's first step that is not made: −1 with no tutorial, the count when all are.
  int GetCurrGuideIndex() const;
  /// That step, or null.
  const FoldingBlocksGuideData* CurrGuide() const;

  GameState gameState() const { return _gameState; }
  /// Always raises `GAME_STATE_CHANGE`.
  void SetGameState(GameState state);

 private:
  static constexpr int HOLE = -1;

  void InitGridModelListAndRangeList();
  /// Its place in `_lstGridModel`, or `HOLE`.
  int IndexOf(IVec2 cell) const;
  void Cover(const Cells& cells, int color);
  void ReturnToStart(int color);
  bool IsLaidOut(int color) const;

  FoldingBlocksLevelData _levelData;
  std::vector<FoldingBlocksGridModel> _lstGridModel;
  /// For each position, row by row.
  std::vector<int> _indices;
  std::vector<BlocksRange> _lstBlocksRange;
  std::vector<FoldingBlocksOperationModel> _lstOperation;
  std::vector<bool> _lstIsTipColor;
  GameState _gameState = GameState::READY;
};

}  // namespace cabinet::folding
