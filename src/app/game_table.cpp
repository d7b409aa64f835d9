/*
 * Fills the GameManager with one row for each game family. A row gives the GameName values it
 * answers to, the function that starts the game and, for some, a second function that disposes of
 * it. RegisterGames only passes these function addresses on and starts no game itself. GameInit
 * calls it once per launch, right after the window table is filled.
 */
#include "app/game_table.h"

#include "progress/game_manager.h"

// Lines
#include "games/lines/curve/one_line_curve_manager.h"
#include "games/lines/oneline/one_line_manager.h"
#include "games/lines/weave/weave_line_manager.h"

// Sudoku
#include "games/sudoku/sudoku_init.h"

// Colour fill
#include "games/colourfill/fill_main.h"

// Pipes
#include "games/pipes/flow/flow_manager.h"
#include "games/pipes/plumber/plumber_init.h"

// Mazes
#include "games/mazes/maze_dash/maze_dash_manager.h"
#include "games/mazes/maze_more/maze_more_manager.h"
#include "games/mazes/moonie/moonie_manager.h"

// Shapes that are placed
#include "games/shapes/block/block_manager.h"
#include "games/shapes/tangram/tangram_manager.h"

// Shapes that move
#include "games/shapes/escape/escape_manager.h"
#include "games/shapes/folding/folding_blocks_manager.h"

// Without a play window
#include "games/shapes/gear/gear_manager.h"
#include "games/shapes/ignis/ignis_manager.h"
#include "games/shapes/shikaku/shikaku_game_manager.h"

namespace cabinet {

void RegisterGames() {
  using enum GameName;
  // The attribute keeps the compiler quiet should the rows below be taken out, which would leave
  // the reference without a use.
  [[maybe_unused]] GameManager& games = GameManager::inst();

  // Lines
  games.Register({ONE_LINE, ONE_LINE_EXTEND}, &oneline::OneLineManager::Start);
  // The two functions are told apart by position alone: start first, dispose second.
  games.Register({WEAVE_LINE}, &weave::WeaveLineManager::Init, &weave::WeaveLineManager::Dispose);
  games.Register({ONE_LINE_CURVE}, &curve::OneLineCurveManager::Init,
                 &curve::OneLineCurveManager::Dispose);

  // Sudoku
  games.Register({SUDOKU}, &sudoku::SudokuInit::Start);

  // Colour fill
  games.Register<colorfill::ColorFillMain>({COLOR_FILL}, &colorfill::ColorFillMain::LoadData);
  // The type argument names the class that LoadData belongs to, so the two must be changed
  // together.
  games.Register<colorfill::FillOneLineMain>({FILL_ONE_LINE},
                                             &colorfill::FillOneLineMain::LoadData);

  // Pipes
  games.Register({PLUMBER}, &plumber::PlumberInit::Start);
  // Both names lead to the same Init, so a change there reaches FLOW and FLOW_EXTEND alike.
  games.Register({FLOW, FLOW_EXTEND}, &flow::FlowManager::Init);

  // Mazes
  games.Register({MAZE_DASH}, &maze_dash::MazeDashManager::Init,
                 &maze_dash::MazeDashManager::Dispose);
  games.Register({MOONIE}, &moonie::MoonieManager::Init);
  games.Register({MAZE_MORE}, &maze_more::MazeMoreManager::Init);

  // Shapes that are placed
  games.Register({TANGRAM, TANGRAM_SHAPES, TANGRAM_CLASSIC}, &tangram::TangramManager::Init,
                 &tangram::TangramManager::Dispose);
  // BLOCK and TRIANGLE_BLOCK share one start and one dispose function.
  games.Register({BLOCK, TRIANGLE_BLOCK}, &block::BlockManager::Init,
                 &block::BlockManager::Dispose);

  // Shapes that move
  games.Register({ESCAPE}, &escape::EscapeManager::Init, &escape::EscapeManager::Dispose);
  games.Register({FOLDING_BLOCKS}, &folding::FoldingBlocksManager::Init,
                 &folding::FoldingBlocksManager::Dispose);

  // Without a play window
  games.Register({GEAR}, &gear::GearManager::Init, &gear::GearManager::Dispose);
  // This row and its two neighbours have no counterpart in the window table.
  games.Register({IGNIS}, &ignis::IgnisManager::Init, &ignis::IgnisManager::Dispose);
  games.Register({SHIKAKU}, &shikaku::ShikakuGameManager::Init,
                 &shikaku::ShikakuGameManager::Dispose);
}

}  // namespace cabinet
