/*
 * Lays a level out as cell widgets and then repaints them from the play, which alone decides what
 * is painted and where the ball stands. The constructor sizes the cells, builds the map, adds the
 * ball and draws its look. After that the window changes the play first and calls `Refresh` to
 * show the result. The trail arrives separately through a load callback, so code that touches it
 * has to cope with there being none yet.
 */
#include "games/mazes/moonie/view/moonie_board.h"

#include "UI/Moonie/UIMapLattice.h"
#include "UI/Moonie/UIMooniePlayFrame.h"
#include "UI/Moonie/UIimaPlayer.h"
#include "core/asset_manager.h"
#include "games/mazes/moonie/rules/moonie_model.h"
#include "platform/base/random.h"
#include "platform/engine/trail_renderer.h"
#include "platform/toolkit/object_view.h"

namespace cabinet::moonie {
namespace {

using namespace UI::Moonie;

constexpr Vec2 PLAY_AREA{640, 720};
/// How far the slab reaches beyond the inner cells.
constexpr float SLAB_MARGIN = 36;

/// Palette names.
constexpr char COLOR_NO_WALK[] = "mazeWall", COLOR_CAN_WALK[] = "mazeFloor";

Vec2 GridSize(const MoonieLevelData& level) { return Vec2(level.width, level.Height()); }

/// Only the cells inside the ring of walls have to fit.
float CellEdge(const MoonieLevelData& level) {
  constexpr Vec2 ROOM{504, 586};
  constexpr float MAX_EDGE = 77;
  // The ring takes one cell on each side, hence the 2. A grid of 9 by 9 has 7 by 7 inner cells, so
  // 504 / 7 = 72 wins over 586 / 7 ≈ 83.7; one of 6 by 6 would allow 126 and is held to 77.
  const Vec2 fits = ROOM / (GridSize(level) - 2.f);
  return std::min({fits.x, fits.y, MAX_EDGE});
}

}  // namespace

// `_origin` is worked out from `_floSize`, so the two must stay declared in that order. It centres
// the whole grid, ring included, and can be negative: 9 cells of 72 are 648 wide against 640,
// which puts x at −4.
MoonieBoard::MoonieBoard(UIMooniePlayFrame& frame, const MooniePlay& play)
    : _frame(frame),
      _play(play),
      _floSize(CellEdge(play.Level())),
      _origin((PLAY_AREA - _floSize * GridSize(play.Level())) / 2.f) {
  CreateMap();
  // The ball must exist before `InitPlyer` dresses it, and `Refresh` comes last because it uses
  // the paint drawn there.
  _player = frame.frmPlayAreaNoMove->AddChild(UIimaPlayer::CreateInstance());
  _player->name = "ball";
  _player->SetSize(Vec2(_floSize));
  InitPlyer();
  Refresh();
}

void MoonieBoard::CreateMap() {
  const MoonieLevelData& level = _play.Level();
  _frame.frmSlab->SetSize(_floSize * (GridSize(level) - 2.f) + 2 * SLAB_MARGIN);
  _frame.frmSlab->SetCenter(PLAY_AREA / 2.f);
  for (Cell cell : level.Cells()) {
    UIMapLattice* lattice = GetMapLattice(cell);
    if (level.IsFloor(cell)) {
      _frame.frmPlayArea->AddChild(lattice)->shadow->SetVisible(false);
      // Only floor cells are kept for `Refresh`; walls get their final look here.
      _floor.emplace_back(cell, lattice);
      continue;
    }
    _frame.frmPlayAreaNoMove->AddChild(lattice)->image->SetFill(COLOR_NO_WALK);
    // The slab stands for the ring, which could be wider than the screen.
    lattice->image->SetVisible(level.IsInner(cell));
    const Cell below = Step(cell, MoveDirection::DOWN);
    // A wall casts a shadow only onto an inner floor cell right below it. This holds for the ring
    // too, though its own image is hidden.
    lattice->shadow->SetVisible(level.IsInner(below) && level.IsFloor(below));
  }
}

UIMapLattice* MoonieBoard::GetMapLattice(Cell cell) {
  auto* lattice = UIMapLattice::CreateInstance();
  lattice->SetSize(Vec2(_floSize));
  lattice->SetPosition(PositionOf(cell));
  return lattice;
}

void MoonieBoard::InitPlyer() {
  // One number picks the image, the paint and the trail, so 0 goes with `Moonie_T1`. The floor
  // shows the new paint only after the next `Refresh`.
  const int playerType = Instance<Random>().Range(0, BALL_COUNT);
  _player->imageType->SetIndex(playerType);
  _colorLattice = MoonieModel::inst().allColorLattice[playerType];
  AssetManager::LoadResource<engine::ObjectTemplate>(
      fmt::format("Prefabs/Moonie/Moonie_T{}", playerType + 1),
      Delegate<void(engine::Asset<engine::ObjectTemplate>)>{this, &MoonieBoard::OnTrailLoaded},
      true);
}

void MoonieBoard::OnTrailLoaded(const engine::Asset<engine::ObjectTemplate>& effect) {
  // Without an effect the earlier trail stays; otherwise the new one replaces it.
  if (!effect) return;
  if (_wraLine) _wraLine->Dispose();
  engine::SceneObject* trail = effect->Instantiate();
  // Scaled against a cell of 100, so an edge of 72 gives 0.72 of the effect's own size.
  trail->SetScale(trail->GetScale() * _floSize / 100.f);
  if (auto* tail = trail->GetComponentInChildren<engine::TrailRenderer>()) {
    tail->widthMultiplier = _floSize / 130;
  }
  _wraLine = _player->AddChildAt(New<tk::ObjectView>(trail), _player->IndexOf(_player->shdow));
  _wraLine->SetPosition(_player->Size() / 2.f);
  engine::StartRoutine(_wraLine.Get(), lineShow());
}

engine::Routine MoonieBoard::lineShow() {
  ShowTrail(false);
  co_await engine::WaitSeconds(0.3f);
  ShowTrail(true);
}

void MoonieBoard::ShowTrail(bool show) {
  if (_wraLine && _wraLine->GetObject()) _wraLine->GetObject()->SetActive(show);
}

void MoonieBoard::Refresh() {
  // Each floor cell is set again, not just the ball's, so this also serves after a reset or a jump
  // back to an earlier state.
  for (const auto& [cell, lattice] : _floor) {
    const bool onShow = _play.IsPainted(cell);
    lattice->image->SetFill(onShow ? gfx::Paint(_colorLattice) : COLOR_CAN_WALK);
    lattice->dot->SetVisible(!onShow);
  }
  _player->SetPosition(PositionOf(_play.Ball()));
}

void MoonieBoard::StopAnim(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::UP: return _player->up->Play();
    case MoveDirection::DOWN: return _player->bwlow->Play();
    case MoveDirection::RIGHT: return _player->right->Play();
    case MoveDirection::LEFT: return _player->left->Play();
    case MoveDirection::NONE: return;
  }
}

}  // namespace cabinet::moonie
