/*
 * Sets up a point of the board from the level data and shows its tips and effects. `InitTipStep`
 * lists the steps at which the answer visits the point, and the tip methods work on that list:
 * `ActiveTip` widens the revealed part, `SwapTip` turns the label through it, and `UpdateTipState`
 * looks up the step that comes next. A hit effect is ended by a message that carries the point's
 * index.
 */
#include "games/lines/oneline/view/ui_one_line_point.h"

#include <algorithm>

#include "UI/OneLine/UITipEffect.h"
#include "core/message.h"
#include "core/sound_tool.h"
#include "games/lines/oneline/rules/one_line_define.h"
#include "games/lines/oneline/view/hit_effect.h"
#include "platform/base/log.h"
#include "platform/toolkit/object_view.h"

namespace cabinet::UI::OneLine {

void UIOneLinePoint::ConstructFromResource() {
  UIOneLinePointBase::ConstructFromResource();
  Message::AddListener(MsgType::OL_HIT_EFFECT_COMPLETE, {this, &UIOneLinePoint::OnHitComplete});
}

void UIOneLinePoint::OnDispose() {
  Message::RemoveListeners(this);
  UIOneLinePointBase::OnDispose();
}

void UIOneLinePoint::InitPosData(int index, const oneline::PathData& path) {
  using enum PointType;
  // Set first, as `InitTipStep` compares the answer with it.
  _ptIndex = index;
  InitTipStep(path);
  SetCenter(oneline::ToBoard(*path.dicPointPos.Find(index)));
  const auto type = path.IsDynamicPos(index)    ? DYNAMIC
                    : path.IsTransferPos(index) ? TRANSFER
                                                : NORMAL;
  ctrlPointType->SetIndex(static_cast<int>(type));
}

// For an answer of 4, 7, 4, point 4 gets the steps 1 and 3. The list comes out ascending, which
// both binary searches below rely on.
void UIOneLinePoint::InitTipStep(const oneline::PathData& path) {
  _lstTipStep.clear();
  if (!path.lstResultPath) return Log::Error("stage don't have a result data!");
  for (int i = 0; i < path.AnswerLength(); ++i) {
    if ((*path.lstResultPath)[i] == _ptIndex) _lstTipStep.push_back(i + 1);
  }
}

void UIOneLinePoint::ShowHitEffect() {
  const auto& blowAsset = oneline::OneLineAsset::inst().blowAsset;
  if (!blowAsset) return;
  engine::SceneObject* effect = blowAsset->Instantiate();
  effect->SetScale(Vec3(100));
  if (auto* proxy = effect->GetComponent<oneline::HitEffectProxy>()) proxy->pointIndex = _ptIndex;
  // A hit that comes before the last effect is over replaces it, so effects do not pile up.
  if (_blowWrapper) _blowWrapper->Dispose();
  _blowWrapper = effectHolder->AddChild(New<tk::ObjectView>(effect));
}

void UIOneLinePoint::OnHitComplete(int pointIndex) {
  // Each point listens to the same message, so the index picks the one that is meant.
  if (pointIndex == _ptIndex && _blowWrapper) _blowWrapper->Dispose();
}

void UIOneLinePoint::ActiveTip(int step) {
  ShowTipEffect();
  SetTipStep(step);
  // Two tips in quick succession reveal their steps out of order.
  _maxTipStep = std::max(_maxTipStep, step);
  // With steps 1, 3 and 6 and a highest revealed step of 3, the bound lies just past the 3 and the
  // count is 2.
  _activeCount =
      static_cast<int>(std::ranges::upper_bound(_lstTipStep, _maxTipStep) - _lstTipStep.begin());
  if (_activeCount >= 2) Message::Send(MsgType::OL_POINT_MAX_TIP_UPDATE, _activeCount);
}

void UIOneLinePoint::SwapTip() {
  if (_activeCount < 2) return;
  _curTipIndex = (_curTipIndex + 1) % _activeCount;
  SetTipStep(_lstTipStep[_curTipIndex]);
}

void UIOneLinePoint::SetTipStep(int step) {
  txtHint->SetText(step == 1 ? "S" : std::to_string(step));
  txtHint->SetVisible(true);
  txtFirstPoint->SetVisible(false);
}

void UIOneLinePoint::ShowTipEffect() {
  auto* effect = AddChild(UITipEffect::CreateInstance());
  // This effect disposes of itself after playing, unlike `_nextTipEffect`, which is kept and
  // hidden for reuse.
  effect->scaleEffect->Play({effect, &Object::Dispose});
  SoundTool::inst().PlaySoundEffect("Sound/OneLine/show_tip");
}

void UIOneLinePoint::UpdateTipState(std::optional<int> nextStep) {
  const bool isNext = nextStep && std::ranges::binary_search(_lstTipStep, *nextStep);
  if (isNext && !_nextTipEffect) _nextTipEffect = AddChild(UITipEffect::CreateInstance());
  if (!_nextTipEffect) return;

  _nextTipEffect->SetVisible(isNext);
  tk::Transition& pulse = *_nextTipEffect->scaleEffect;
  if (!isNext) pulse.Stop();
  // A pulse that is already running is left alone, so repeated updates do not restart it.
  if (isNext && !pulse.IsPlaying()) pulse.Play(tk::Transition::FOREVER);
}

}  // namespace cabinet::UI::OneLine
