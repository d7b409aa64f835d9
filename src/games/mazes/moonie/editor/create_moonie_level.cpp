/*
 * An editor for sliding-ball levels: a panel of fields and buttons works on `_draft`, which holds
 * the board, and sprites under `MapPar` show it. Create and Load rebuild the sprites through
 * CreateMap, while touches and the solver just recolour them through RefreshColors. CellBox gives
 * the place of a cell both for drawing and for touches, so the two agree. `mapData` has one
 * renderer for each cell, in the order of the board's `Cells()`.
 */
#include "games/mazes/moonie/editor/create_moonie_level.h"

#include "core/asset_manager.h"
#include "core/input_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/gui.h"
#include "platform/engine/object_template.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/toolkit/stage.h"

namespace cabinet::moonie {
namespace {

constexpr Color CanWalk = Color::Rgb(0xBCBCBC), NoWalk = Color::WHITE;
constexpr Color HintNoWalk = Color::Rgb(0x646464), START = Color::Rgb(0xFF0000);

/// The board is measured on a sheet that is wider than the design, and shrunk to this room.
constexpr int SHEET_WIDTH = 980;
constexpr Rect ROOM{{24, 16}, {592, 752}};

Vec3 ToWorld(Vec2 design) {
  const tk::Stage& stage = tk::Stage::inst();
  const Vec2 pixel = stage.ToScreen()(design);
  // Design points count y down from the top and the camera counts it up from the bottom, hence the
  // flip: on a screen 1000 high, 100 becomes 900.
  return engine::Camera::Main()->ScreenToWorldPoint({pixel.x, stage.ScreenSize().y - pixel.y});
}

/// The set-up panel, which stands in the board's place until there is one.
void ShowSetMapBG(engine::Gui& gui) {
  Rect panel{{56, 290}, {528, 204}};
  gui.Window(panel, "No board yet", false);
  gui.Label({{72, 330}, {496, 72}}, "Create takes a width and a height, the outer wall included.");
  gui.Label({{72, 406}, {496, 72}}, "Load takes the mode from Width and the stage from Height.");
}

}  // namespace

void CreateMoonieLevel::OnStart() {
  InputManager::inst().onTouchBegin = {this, &CreateMoonieLevel::OnTouchBegin};
}

void CreateMoonieLevel::OnDestroy() {
  if (MapPar) MapPar->Dispose();
}

Rect CreateMoonieLevel::CellBox(Cell cell) const {
  const Vec2 cells(_draft.Board().width, _draft.Board().Height());
  // Whole-number division, so the board needs at least one column. For 12 by 12 cells, 980 / 12
  // gives 81, which shrinks to 81 * 592 / 980, about 48.9; the height would allow 752 / 12, about
  // 62.7, so the edge is 48.9.
  const int edgeOnSheet = SHEET_WIDTH / _draft.Board().width;
  const float edge = std::min(edgeOnSheet * ROOM.size.x / SHEET_WIDTH, ROOM.size.y / cells.y);
  // Centres the board in the room: cell (0, 0) starts half the board's size up and left of the
  // middle.
  return {ROOM.Center() + (Vec2(cell.X, cell.Y) - cells / 2.f) * edge, Vec2(edge)};
}

void CreateMoonieLevel::OnGui(engine::Gui& gui) {
  gui.fontSize = 24;
  Rect panel{{8, 780}, {624, 348}};
  gui.Window(panel, "Sliding-ball levels", false);
  const auto field = [&](const Rect& box, std::string_view caption, std::string& text) {
    gui.Label({box.position - Vec2(88, 0), {88, box.size.y}}, caption);
    gui.TextField(box, text);
  };
  field(FIELD_X, "Width", Field_X);
  field(FIELD_Y, "Height", Field_Y);
  field(LEVEL_NAME, "Name", LevelName);

  // In this immediate style of interface a button is drawn and asked about in one call, so its
  // handler runs in the middle of drawing the panel.
  if (gui.Button(CreateMapBtn, "Create")) OnClickButtonCreateMap();
  if (gui.Button(LoadLevelBtn, "Load")) OnClickButtonLoadLevel();
  if (gui.Button(SetPlayerBtn, "Set start")) OnClickButtonSetPlayer();
  gui.Label({SetPlayerBtn.position + Vec2(6, 0), {44, SetPlayerBtn.size.y}}, "●",
            _draft.OnSetPlayerState ? START : Color::WHITE);
  if (gui.Button(FindPathBtn, "Solve")) StartRoutine(OnClickButtonFindPath());
  if (gui.Button(CreateLevelsBtn, "Convert texts")) _draft.CreateLevels();
  if (gui.Button(SaveLevelBtn, "Save")) OnClickButtonSaveLevel();
  gui.Label(TextLog, _draft.Status());
  if (!MapPar) ShowSetMapBG(gui);
}

void CreateMoonieLevel::OnClickButtonCreateMap() {
  if (_draft.CreateMap(Field_X, Field_Y)) CreateMap();
}

void CreateMoonieLevel::OnClickButtonLoadLevel() {
  if (_draft.LoadLevel(Field_X, Field_Y)) CreateMap();
}

engine::Routine CreateMoonieLevel::OnClickButtonFindPath() {
  if (_draft.BeginSearch()) {
    // The status is drawn before the search holds up the frame.
    co_await engine::NextFrame();
    _draft.FindPath();
  }
  // Runs after a finished search, when `Unreached` may name a cell to darken.
  RefreshColors();
}

void CreateMoonieLevel::OnTouchBegin(Vec2 screenPoint) {
  const tk::Stage& stage = tk::Stage::inst();
  // Undoes the flip that ToWorld makes, so that the touch can be compared with CellBox in design
  // units.
  const Vec2 point = stage.FromScreen({screenPoint.x, stage.ScreenSize().y - screenPoint.y});
  for (Cell cell : _draft.Board().Cells()) {
    if (CellBox(cell).Contains(point)) _draft.OnClickML(cell);
  }
  RefreshColors();
}

void CreateMoonieLevel::CreateMap() {
  if (MapPar) MapPar->Dispose();
  // These renderers belong to the images just disposed of, so they must be dropped even if no new
  // board can be made.
  mapData.clear();
  const auto cellTemplate = AssetManager::Load<engine::ObjectTemplate>("Prefabs/Moonie/Mapl");
  // Checking the template once ensures that each copy below has a renderer to store.
  if (!cellTemplate || !cellTemplate->GetComponent<engine::SpriteRenderer>()) return;
  MapPar = New<engine::SceneObject>("MapPar");
  for (Cell cell : _draft.Board().Cells()) {
    const Rect box = CellBox(cell);
    engine::SceneObject* image = cellTemplate->Instantiate(MapPar);
    image->SetPosition(ToWorld(box.Center()));
    // The cell's width in world units is the scale on all axes, so a sprite one unit wide fills
    // its cell.
    image->SetScale(Vec3(ToWorld(box.Max()).x - ToWorld(box.position).x));
    mapData.push_back(image->GetComponent<engine::SpriteRenderer>());
  }
  RefreshColors();
}

void CreateMoonieLevel::RefreshColors() {
  const std::vector<Cell> cells = _draft.Board().Cells();
  // Goes by the sprites, so it does nothing before the first board. Sprite i stands for cell i,
  // which holds as long as a new board is followed by CreateMap.
  for (std::size_t i = 0; i < mapData.size(); ++i) {
    switch (_draft.Board().At(cells[i])) {
      case LatticeType::NO_WALK: mapData[i]->SetColor(NoWalk); break;
      case LatticeType::PLAYER_POS: mapData[i]->SetColor(START); break;
      case LatticeType::CAN_WALK:
        mapData[i]->SetColor(_draft.Unreached() == cells[i] ? HintNoWalk : CanWalk);
    }
  }
}

}  // namespace cabinet::moonie
