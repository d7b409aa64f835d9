#include "progress/level_files.h"

#include "platform/base/format.h"

namespace cabinet {
namespace {

std::string_view LevelFolder(GameName game) {
  using enum GameName;
  switch (game) {
    case ONE_LINE: return "OneLineStage";
    case COLOR_FILL: return "ColorFill";
    case PLUMBER: return "Plumber";
    case MAZE_DASH: return "MazeDash";
    case TANGRAM: return "Tangram";
    case TANGRAM_SHAPES: return "TangramShapes";
    case TANGRAM_CLASSIC: return "TangramClassic";
    case ONE_LINE_EXTEND: return "OneLineExtend";
    case FLOW: return "Flow";
    case BLOCK: return "Block";
    case FLOW_EXTEND: return "FlowExtend";
    case SUDOKU: return "Sudoku";
    case FILL_ONE_LINE: return "FillOneLine";
    case ESCAPE: return "Escape";
    case WEAVE_LINE: return "WeaveLine";
    case ONE_LINE_CURVE: return "OneLineCurve";
    case IGNIS: return "Ignis";
    case MOONIE: return "Moonie";
    case MAZE_MORE: return "MazeMore";
    case GEAR: return "Gear";
    case SHIKAKU: return "Shikaku";
    case FOLDING_BLOCKS: return "FoldingBlocks";
    case TRIANGLE_BLOCK: return "TriangleBlock";
    case DEF: break;
  }
  return {};
}

}  // namespace

std::string ModeResourcePath(GameName game, GameMode mode) {
  return fmt::format("GameLevelData/{}/{}", LevelFolder(game), LevelOf(mode));
}

}  // namespace cabinet
