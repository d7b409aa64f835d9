#include "app/game_table.h"

#include "progress/game_manager.h"

// Lines

// Sudoku
#include "games/sudoku/sudoku_init.h"

// Colour fill

// Pipes
#include "games/pipes/flow/flow_manager.h"
#include "games/pipes/plumber/plumber_init.h"

// Mazes
#include "games/mazes/maze_dash/maze_dash_manager.h"
#include "games/mazes/maze_more/maze_more_manager.h"
#include "games/mazes/moonie/moonie_manager.h"

// Shapes that are placed

// Shapes that move

namespace cabinet {

void RegisterGames() {
  using enum GameName;
  [[maybe_unused]] GameManager& games = GameManager::inst();

  // Lines

  // Sudoku
  games.Register({SUDOKU}, &sudoku::SudokuInit::Start);

  // Colour fill

  // Pipes
  games.Register({PLUMBER}, &plumber::PlumberInit::Start);
  games.Register({FLOW, FLOW_EXTEND}, &flow::FlowManager::Init);

  // Mazes
  games.Register({MAZE_DASH}, &maze_dash::MazeDashManager::Init,
                 &maze_dash::MazeDashManager::Dispose);
  games.Register({MOONIE}, &moonie::MoonieManager::Init);
  games.Register({MAZE_MORE}, &maze_more::MazeMoreManager::Init);

  // Shapes that are placed

  // Shapes that move
}

}  // namespace cabinet
