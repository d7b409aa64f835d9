/*
 * Plays two animations on the board: a wave of hops across the grid, and a looping finger that
 * acts out the guided fold. Both take cells from the model and positions from `_field`, which must
 * be set before they run. The hops are started and left to themselves, while the finger's loop is
 * kept in `_fingerSequence` so that the next refresh can stop it.
 */
#include "UI/Common/UICommonGuideFrame.h"
#include "core/global_assets.h"
#include "games/shapes/folding/view/folding_blocks_game_holder.h"
#include "platform/base/random.h"
#include "platform/tween/sequence.h"
#include "ui/ui_panel.h"

namespace cabinet::folding {
namespace {

constexpr float WAVE_STEP_SECONDS = 0.05f, HOP_SECONDS = 0.1f, HOP_HEIGHT = 0.2f;
constexpr float FINGER_BEAT = 0.5f;
/// From the guide hand's top-left corner.
constexpr Vec2 FINGERTIP{22, 22};

Tween* Move(const Object* owner, engine::SceneObject* object, Vec3 from, Vec3 to, float seconds) {
  return TweenValue(owner, from, to, seconds, [object](Vec3 at) { object->SetPosition(at); });
}

}  // namespace

void FoldingBlocksGameHolder::ShowCompleteEffect() {
  for (const FoldingBlocksGridModel& grid : _model.lstGridModel()) {
    engine::SceneObject* block = _field->BlockAt(grid.gridPos);
    const Vec3 rest = block->GetPosition(), top = rest + Vec3(0, HOP_HEIGHT, 0);
    // Cells on one diagonal share a number and hop together. With a height of 4, cell (0, 3) gives
    // 0 and hops at once, while (2, 1) gives 2 + 4 - 1 - 1 = 4 and waits 0.2 s.
    const int fromTopLeft = grid.gridPos.x + _model.levelData().height - 1 - grid.gridPos.y;
    NewSequence(this)
        ->AppendInterval(static_cast<float>(fromTopLeft) * WAVE_STEP_SECONDS)
        ->Append(Move(this, block, rest, top, HOP_SECONDS))
        ->Append(Move(this, block, top, rest, HOP_SECONDS));
  }
}

void FoldingBlocksGameHolder::RefreshGuide() {
  // Comes before the guide is looked at, so that the old loop stops whether the finger is then
  // hidden or sent elsewhere.
  KillTween(_fingerSequence);
  const FoldingBlocksGuideData* guide = _model.CurrGuide();
  if (_finger) _finger->SetActive(guide != nullptr);
  if (!guide) return;

  if (!_finger) _finger = GlobalAssets::inst()->guideFinger->Instantiate(GetObject());
  const UIPanel* panel = _finger->GetComponent<UIPanel>();
  auto* hand = panel ? dynamic_cast<UI::Common::UICommonGuideFrame*>(panel->ui()) : nullptr;
  if (!hand) return;
  // Brings the fingertip to where the hand's centre would be: a hand 100 wide shifts by 50 - 22 =
  // 28.
  hand->SetOffset(hand->Size() / 2.f - FINGERTIP);

  const IVec2 cell = Instance<Random>().Pick(_model.CellsOf(guide->guideColor));
  const Vec3 from(_field->Layout().ToWorld(cell), GUIDE_FINGER_Z);
  const Vec3 to(_field->Layout().ToWorld(cell + StepOf(guide->guideDirection)), GUIDE_FINGER_Z);
  // Each loop has to put the finger back, because the move before it ended at `to`.
  const auto press = [this, hand, from] {
    _finger->SetPosition(from);
    hand->tClick->Play();
  };
  _finger->SetPosition(from);
  _fingerSequence = NewSequence(this)
                        ->AppendCallback({this, press})
                        ->AppendInterval(FINGER_BEAT)
                        ->Append(Move(this, _finger, from, to, FINGER_BEAT))
                        ->AppendCallback({this, [hand] { hand->tClick1->Play(); }})
                        ->AppendInterval(FINGER_BEAT)
                        ->SetLoops(Tween::FOREVER);
}

}  // namespace cabinet::folding
