/*
 * Puts two sounds in the shared store, has the UI package loaded, and opens the play window from
 * the load's callback.
 */
#include "games/sudoku/sudoku_init.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "games/sudoku/sudoku_assets.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::sudoku {

void SudokuInit::Start() {
  if (SudokuAssets& assets = SudokuAssets::inst(); !std::exchange(assets.hasLoaded, true)) {
    for (const char* path : {SudokuSound::CLICK_NODE, SudokuSound::INPUT_CANDIDATE}) {
      assets.AddSound(path, AssetManager::Load<host::AudioClip>(path));
    }
  }
  // Must go back to 0 on every start: a count left at 1 would become 2 and miss the equality test
  // in `OnLoadUIComplete`.
  loadCount = 0;
  UITool::LoadUIPackage(UIPackageName::SUDOKU, {this, &SudokuInit::OnLoadUIComplete}, true);
}

void SudokuInit::OnLoadUIComplete() {
  if (++loadCount == TOTAL_COUT) ShowMainWindow();
}

void SudokuInit::ShowMainWindow() {
  WindowManager::Open(WindowId::SUDOKU);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::sudoku
