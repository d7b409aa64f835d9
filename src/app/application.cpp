/*
 * Joins the host, the engine and the toolkit stage into one running app. Launch checks the
 * options, opens the save, lets the caller set up the host and loads the first scene last. Each
 * Update then gives input to the Gui before the stage, advances both the engine and the stage, and
 * commits the preferences; Draw paints only when something has changed. Nearly all state sits in
 * singletons, so teardown is explicit and ordered.
 */
#include "app/application.h"

#include "app/scenes.h"
#include "core/global_data.h"
#include "platform/base/data_error.h"
#include "platform/engine/camera.h"
#include "platform/engine/gui.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scenes.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/host/input.h"
#include "platform/host/prefs.h"
#include "platform/host/process.h"
#include "platform/toolkit/stage.h"

namespace cabinet {
namespace {

/// Cameras draw in the screen's pixels, but the stage hands out a canvas in its own units.
template <void (*DRAW)(gfx::Canvas&)>
void DrawInPixels(gfx::Canvas& canvas) {
  const gfx::Canvas::Scope scope(canvas);
  // Applying the inverse of the unit-to-pixel transform cancels it, so DRAW works in raw pixels. A
  // transform without an inverse stays in force.
  canvas.Apply(canvas.ToPixels().Inverse().value_or(gfx::Transform()));
  DRAW(canvas);
}

void FollowScreenSize() {
  tk::Stage& stage = tk::Stage::inst();
  if (stage.ScreenSize() == host::Screen::inst().size) return;
  stage.Resize(host::Screen::inst().size);
  // Half the stage's height in world units, read after the resize. At 100 pixels per unit, a stage
  // 1280 high would give 6.4.
  engine::Camera::Stage()->SetOrthographicSize(stage.Size().y / 2 /
                                               engine::Camera::PIXELS_PER_UNIT);
}

void PassToToolkit(const host::InputEvent& event) {
  using enum host::InputEvent::Type;
  tk::Stage& stage = tk::Stage::inst();
  const engine::Gui& gui = engine::Gui::inst();
  const Vec2 point = stage.FromScreen(event.position);
  if (event.type == PRESS && !gui.HasPointer()) stage.TouchBegin(point);
  if (event.type == WHEEL && !gui.HasPointer()) stage.Wheel(point, event.wheel);
  // Moves and releases ask only whether a touch is under way, so one that began on the stage still
  // gets its end if the Gui takes the pointer meanwhile.
  if (event.type == MOVE && stage.IsTouching()) stage.TouchMove(point);
  if (event.type == RELEASE && stage.IsTouching()) stage.TouchEnd(point);
  if (gui.HasKeyboard()) return;
  if (event.type == TEXT) stage.TypeText(event.text);
  if (event.key == host::Key::BACKSPACE) stage.PressBackspace();
  if (event.key == host::Key::RETURN) stage.PressEnter();
}

void CheckScene(const std::string& name) {
  std::string known;
  for (const std::string& scene : engine::Scenes::inst().Names()) {
    if (scene == name) return;
    known += (known.empty() ? "" : ", ") + scene;
  }
  Require(false, "there is no scene \"{}\", only {}", name, known);
}

void Launch(const AppOptions& options, const std::function<void()>& setUpHost) {
  // The store comes first, so that it is the last to go and takes in every write until then.
  host::Prefs& prefs = host::Prefs::inst();
  host::Dispatcher::inst();

  engine::Resources& resources = engine::Resources::inst();
  if (!options.assets.empty()) resources.SetRoot(options.assets);
  std::error_code ignored;
  // With an error code passed in, is_directory answers false instead of throwing, so a bad path
  // gets this message.
  Require(std::filesystem::is_directory(resources.Root() / "UI", ignored),
          "{} does not hold the app's resources", resources.Root().string());

  RegisterScenes();
  const std::string scene = options.scene.empty() ? SceneDef::PRELOAD : options.scene;
  // Checked before the save is opened, so a mistyped scene name leaves the data folder alone.
  CheckScene(scene);
  prefs.Open(options.dataFolder);

  host::Process& process = host::Process::inst();
  process.dataFolder = options.dataFolder;
  process.editorRoot = options.editorRoot.empty() ? options.dataFolder : options.editorRoot;
  process.showConsole = options.console;
  process.quickStart = options.quickStart;

  setUpHost();
  // Must follow setUpHost, which may set the screen's size, and precede the first scene, which
  // then finds the stage and camera fitted.
  FollowScreenSize();
  tk::Stage::inst().onDrawBehind.Add(DrawInPixels<engine::DrawWorld>);
  tk::Stage::inst().onDrawInFront.Add(DrawInPixels<engine::DrawOverlay>);
  engine::Scenes::inst().Load(scene);
}

}  // namespace

Application::Application(const AppOptions& options, const std::function<void()>& setUpHost) {
  try {
    Launch(options, setUpHost);
  } catch (...) {
    // A constructor that throws never gets its destructor run, so what Launch had already created
    // is ended here.
    TearDownAll();
    throw;
  }
}

Application::~Application() {
  engine::Scenes::inst().Quit();
  TearDownAll();
}

void Application::Update(float seconds) {
  FollowScreenSize();
  engine::BeginFrame(seconds);
  engine::Gui::inst().Update();
  // Follows the Gui's update, because PassToToolkit asks whether the Gui holds the pointer or the
  // keyboard.
  for (const host::InputEvent& event : host::Input::inst().Events()) PassToToolkit(event);
  engine::FinishFrame();
  tk::Stage::inst().Update(seconds);
  host::Prefs::inst().Commit();
  objects::FreeDisposed();
}

bool Application::Draw() {
  const IVec2 size = tk::Stage::inst().ScreenSize();
  // The request is asked for first, so it is taken even when a new size alone would force the
  // drawing.
  if (!gfx::TakeRedrawRequest() && _picture.Size() == size) return false;
  if (_picture.Size() != size) _picture = gfx::Picture(size);
  gfx::Canvas canvas(_picture);
  tk::Stage::inst().Draw(canvas);
  engine::Gui::inst().Draw(canvas);
  return true;
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_isPaused, paused) == paused) return;
  engine::Scenes::inst().Pause(paused);
  // No frames run during a pause, so the commit in Update would not come until the app resumes.
  host::Prefs::inst().Commit();
}

}  // namespace cabinet
