#pragma once

#include "games/colourfill/fill_one_line/rules/fill_one_line_model.h"
#include "games/colourfill/rules/fill_play.h"
#include "progress/game_types.h"

namespace cabinet::colorfill {

/// Whether the level, of that game, shows the guide hand. The hand traces the level's black path.
bool IsGuideLevel(GameName game, const LevelData& level);
/// A guide level without a black path has nothing for its guide to show.
bool LacksGuidePath(GameName game, const LevelData& level);

/// A sitting at fill-in-one-line, where no mark restricts a move and a hint adds a few cells.
class FillOneLinePlay : public FillPlay {
 public:
  explicit FillOneLinePlay(FillOneLineTool& tool) : FillPlay(tool), _snakeModel(tool.Model()) {}

  /// Wipes the board, and redraws the first unfinished snake as far as the player had it right or
  /// hints had shown it; snakes before it are drawn whole. Gives how many calls of `AddHintCell`
  /// finish the hint: at least one, unless the level is complete.
  int BeginHint();
  void AddHintCell();

 private:
  /// The last place up to which the player's path is the answer.
  int MatchedPlace(ColorType color) const;

  FillOneLineModel& _snakeModel;
  ColorType _hintedColor = ColorType::NONE;
};

}  // namespace cabinet::colorfill
