/*
 * Opens the tangram editor window once the UI packages are loaded, and empties the shared tangram
 * model when the component is destroyed.
 */
#include "games/shapes/tangram/editor/tangram_editor_manager.h"

#include "games/shapes/tangram/rules/tangram_model.h"
#include "games/shapes/tangram/tangram_manager.h"
#include "ui/window_manager.h"

namespace cabinet::tangram {

void TangramEditorManager::OnStart() {
  TangramManager::LoadUI();
  WindowManager::Open(WindowId::TANGRAM_EDITOR);
}

void TangramEditorManager::OnDestroy() { TangramModel::inst().Dispose(); }

}  // namespace cabinet::tangram
