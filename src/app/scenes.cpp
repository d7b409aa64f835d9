#include "app/scenes.h"

#include "ads/ad_agent.h"
#include "app/game_init.h"
#include "app/init_preload.h"
#include "app/ui_toolkit_init.h"
#include "core/camera_manager.h"
#include "core/core.h"
#include "core/global_data.h"
#include "i18n/langue_model.h"
#include "lobby/init_lobby.h"
#include "platform/engine/scenes.h"
#include "platform/host/process.h"
#include "ui/debug/debugger.h"
#include "ui/theme/game_theme_effect_manager.h"
#include "ui/window_manager.h"

// The colour-fill editor
#include "games/colourfill/color_fill/editor/color_fill_editor.h"

// The pipe editor
#include "games/pipes/plumber/editor/plmber_eidtor_init.h"

// The maze tools
#include "games/mazes/maze_dash/editor/editor_manager.h"
#include "games/mazes/moonie/editor/create_moonie_level.h"

// The tangram editor
#include "games/shapes/tangram/editor/tangram_editor_manager.h"

namespace cabinet {
namespace {

/// Each on an object of its own.
template <class... Components>
void Place() {
  (New<engine::SceneObject>()->AddComponent<Components>(), ...);
}

/// What every scene holds, so that the app can start in any of them.
void PlaceBasics() {
  Place<GameInit, Core, UiToolkitInit, AdAgent, CameraManager>();
  if (host::Process::inst().showConsole) Place<Debugger>();
}

void BuildPreload() {
  WindowManager::CloseAllWindow();
  PlaceBasics();
  Place<InitPreload>();
}

/// The windows of the scene before it go with that scene, but the splash stays for its time.
template <class... Components>
void Build() {
  WindowManager::CloseAllWindowWithout(WindowId::PRELOAD);
  PlaceBasics();
  // A launch straight into this scene has had no splash to load the texts.
  if (!WindowManager::IsOpened(WindowId::PRELOAD)) LangueModel::inst().Init();
  Place<Components...>();
}

}  // namespace

void RegisterScenes() {
  engine::Scenes& scenes = engine::Scenes::inst();
  scenes.Register(SceneDef::PRELOAD, BuildPreload);
  scenes.Register(SceneDef::LOBBY, Build<GameThemeEffectManager, InitLobby>);

  // The colour-fill editor
  scenes.Register("ColorFillEditor", Build<colorfill::ColorFillEditor>);

  // The pipe editor
  scenes.Register("PlumberEditor", Build<plumber::PlmberEidtorInit>);

  // The maze tools
  scenes.Register("MazeDashEditor", Build<maze_dash::MazeDashEditorManager>);
  scenes.Register("MoonieEditor", Build<moonie::CreateMoonieLevel>);

  // The tangram editor
  scenes.Register("TangramEditor", Build<tangram::TangramEditorManager>);
}

}  // namespace cabinet
