/*
 * Shows one mode at a time as a single list item that is rendered anew for each page turn, and
 * reports each new index to the callback.
 */
#include "progress/select/ui_stage_list_holder.h"

#include <algorithm>

#include "UI/Lobby/UIStageListRender.h"
#include "core/sound_tool.h"
#include "progress/game_slt_info.h"

namespace cabinet::UI::Lobby {

void UIStageListHolder::InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee) {
  // Has to be set before TurnPage below, which calls it.
  _onSelectChange = std::move(callee);
  _maxIndex = maxLevels - 1;
  lstStage->SetItemRenderer<UIStageListRender>({this, [this](int, UIStageListRender* page) {
                                                  page->SetSize(Size());
                                                  page->ShowMode(static_cast<GameMode>(_curIndex));
                                                }});
  const GameMode mode = GameSltInfo::inst().mode;
  TurnPage(mode == GameMode::DEF ? 0 : static_cast<int>(mode), false);
}

void UIStageListHolder::TurnPage(int idx, bool ani) {
  // With no levels _maxIndex is -1, so the result is -1, equals the initial _curIndex and nothing
  // is shown. With 3 levels, 7 becomes 2.
  idx = std::min(std::max(idx, 0), _maxIndex);
  if (idx == _curIndex) return;
  _curIndex = idx;
  lstStage->SetItemCount(1);
  if (ani) SoundTool::inst().PlaySoundEffect("Sound/ui_stagechange");
  _onSelectChange(_curIndex);
}

void UIStageListHolder::OnResized(Vec2 change) {
  UIStageListHolderBase::OnResized(change);
  // Before the first page there is no child to resize.
  if (_curIndex >= 0) lstStage->ChildAt(0)->SetSize(Size());
}

}  // namespace cabinet::UI::Lobby
