/*
 * Draws the snake maze's model with widgets and effect objects on the play frame. The constructor
 * lays out the cells and makes the item widgets; after that, Refresh compares the model with what
 * is on screen and brings items, snakes and portal effects up to date in turn. The model is only
 * read here, so callers change it first and refresh afterwards. Items and portal effects are kept
 * by cell, and snake bodies by the snake's place in the model's list.
 */
#include "games/mazes/maze_dash/view/maze_dash_board.h"

#include "UI/MazeDash/UIMazeDashItemRender.h"
#include "UI/MazeDash/UIMazeDashMapRender.h"
#include "UI/MazeDash/UIMazeDashPlayerBody.h"
#include "core/sound_tool.h"
#include "core/time_manager.h"
#include "core/util/particle_system_tool.h"
#include "games/mazes/maze_dash/view/asset_model.h"
#include "platform/base/enum_names.h"
#include "platform/toolkit/object_view.h"

namespace cabinet::maze_dash {
namespace {

using enum MazeDashDirection;

/// A corner is drawn for a snake that turns from right to down, or from up to left.
float CornerDegrees(MazeDashDirection in, MazeDashDirection out) {
  // A turn the other way looks the same as a clockwise one walked backwards: UP to LEFT gives
  // Turned(UP, 1), which is RIGHT, and so the same picture as RIGHT to DOWN.
  return Degrees(out == Turned(in, 1) ? in : Turned(in, 1));
}

// Passes over a name that the widget has no transition for, which Settle relies on: a kind's
// `disappearEffect` may name an effect object instead.
void StopTransition(tk::Component& component, std::string_view name) {
  tk::Transition* transition = component.FindTransition(name);
  if (transition && transition->IsPlaying()) transition->Stop();
}

void autoDisposeInPlayComplete(tk::ObjectView* holder) {
  const float seconds = ParticleSystemTool::GetParticleSystemTime(holder->GetObject());
  // An endless effect has no end to wait for, so it gets no timer and stays.
  if (seconds == ParticleSystemTool::ENDLESS) return;
  TimeManager::Add(seconds, {holder, &Object::Dispose}, false);
}

}  // namespace

void PlaySound(std::string_view name) {
  SoundTool::inst().PlaySoundEffect(std::string(MazeDashDefine::MAZE_DASH_SOUND).append(name));
}

MazeDashBoard::MazeDashBoard(UIMazeDashPlayFrame& frame, const MazeDashModel& model)
    : _frmPlay(frame), _model(model), _lstPlayerBody(model.lstPlayerModel.size()) {
  frame.lstMap->SetItemRenderer<UI::MazeDash::UIMazeDashMapRender>(
      {this, &MazeDashBoard::RenderMapList});
  // CellCenter reads the boxes of the list's children, so the list must be laid out before any
  // item or body is put on a cell.
  LayOutBoard(frame, model.levelData);
  RefreshItem();
  Refresh(false);
}

void MazeDashBoard::Refresh(bool showDisappearTransition) {
  RefreshItemState(showDisappearTransition);
  RefreshPlayer();
  RefreshTransferEffect();
}

// Bodies run from tail to head, so the last is the head. The snake must already have been drawn by
// a refresh, or there is no last body.
void MazeDashBoard::ShakeHead(int snake) { _lstPlayerBody[snake].back()->shake->Play(); }

void MazeDashBoard::RenderMapList(int index, UI::MazeDash::UIMazeDashMapRender* render) {
  const MazeDashLevelData& level = _model.levelData;
  // A hidden item would give up its place in the list.
  render->SetAlpha(level.IsFloor(index) ? 1 : 0);
  // True, and so page 1, when floor lies next to the cell on either side of the corner. A cell
  // whose one neighbour is on its right gets 1 for both right corners and 0 for both left ones.
  const auto joins = [&](MazeDashDirection across, MazeDashDirection along) {
    return level.Neighbour(index, across) || level.Neighbour(index, along);
  };
  render->ctrlLeftUp->SetIndex(joins(LEFT, UP));
  render->ctrlRightUp->SetIndex(joins(RIGHT, UP));
  render->ctrlLeftDown->SetIndex(joins(LEFT, DOWN));
  render->ctrlRightDown->SetIndex(joins(RIGHT, DOWN));
}

// Makes a widget for each item of the level, whether or not the model still holds it. Items that
// go are hidden and keep their widgets, so that a reset can show them again.
void MazeDashBoard::RefreshItem() {
  for (const auto& [cell, item] : _model.levelData.dicItemData) {
    auto* render = PutOnCell(_frmPlay, ItemRender::CreateInstance(), cell, _frmPlay.graphItemLayer);
    render->ctrlItem->SetPage(_model.KindAt(cell).itemName);
    render->SetRotation(Degrees(item.Arrow(_model.KindAt(cell)).value_or(RIGHT)));
    _dicItemRender[cell] = {render};
  }
}

void MazeDashBoard::RefreshItemState(bool showDisappearTransition) {
  for (auto& [cell, item] : _dicItemRender) {
    const MazeDashItemData& kind = _model.KindAt(cell);
    const bool isPresent = std::ranges::count(_model.lstItem, cell) > 0;
    // The exchange stores the new state and gives the old one, so this is true only in the refresh
    // where the item leaves. Later refreshes do not repeat its sound or effect.
    const bool goes = std::exchange(item.isPresent, isPresent) && !isPresent;
    if (goes && !kind.disappearSound.empty()) PlaySound(kind.disappearSound);
    if (!showDisappearTransition) {
      Settle(*item.render, kind, isPresent);
    } else if (goes) {
      // A step touches just the items that leave in it, so fades begun in earlier steps run on
      // undisturbed.
      Disappear(*item.render, cell);
    }
  }
}

void MazeDashBoard::Settle(ItemRender& render, const MazeDashItemData& kind, bool isPresent) {
  // A fade that ran on would end by hiding an item that is back.
  StopTransition(render, kind.disappearEffect);
  StopTransition(render, kind.idleTransition);
  render.SetVisible(isPresent);
  tk::Transition* idle = render.FindTransition(kind.idleTransition);
  if (idle && isPresent) idle->Play(tk::Transition::FOREVER);
}

void MazeDashBoard::Disappear(ItemRender& render, int cell) {
  const MazeDashItemData& kind = _model.KindAt(cell);
  StopTransition(render, kind.idleTransition);
  if (kind.disappearEffectType == EffectType::UITransition) {
    if (tk::Transition* fade = render.FindTransition(kind.disappearEffect)) {
      return fade->Play({&render, [&render] { render.SetVisible(false); }});
    }
  } else if (auto* holder = AddEffectObject(kind.disappearEffect, cell)) {
    autoDisposeInPlayComplete(holder);
  }
  // Reached when the fade is missing or the effect is an object of its own, which plays on the
  // cell after the item is hidden.
  render.SetVisible(false);
}

void MazeDashBoard::RefreshPlayer() {
  for (std::size_t snake = 0; snake < _lstPlayerBody.size(); ++snake) {
    const MazeDashPlayerModel& player = _model.lstPlayerModel[snake];
    std::vector<PlayerBody*>& bodies = _lstPlayerBody[snake];
    // Bodies only ever grow, or go back to an earlier length.
    for (; bodies.size() > player.lstPlayerBody.size(); bodies.pop_back()) bodies.back()->Dispose();
    // Bodies already on screen are not moved, because a cell keeps its index while the snake
    // grows. With 3 bodies shown and 5 cells in the model, bodies are added for cells 3 and 4.
    while (bodies.size() < player.lstPlayerBody.size()) {
      const int cell = player.lstPlayerBody[bodies.size()];
      bodies.push_back(
          PutOnCell(_frmPlay, PlayerBody::CreateInstance(), cell, _frmPlay.graphPlayerLayer));
      bodies.back()->ctrlColor->SetIndex(_model.levelData.playerColorIndex);
    }
    // Older bodies are redrawn too, since growth turns the former head into a straight piece or a
    // corner.
    for (int i = 0; i < std::ssize(bodies); ++i) RefreshBodyState(*bodies[i], player, i);
  }
}

void MazeDashBoard::RefreshBodyState(PlayerBody& body, const MazeDashPlayerModel& player,
                                     int index) {
  // Entry i is the way out of cell i and entry i - 1 the way into it, so there must be an entry
  // for each body. RIGHT, RIGHT, DOWN, DOWN draws a tail to the right, a straight piece, a corner
  // and a head facing down.
  const auto& directions = player.lstDirection;
  const auto show = [&](BodyState state, float degrees) {
    // The page is found by the enumerator's name, so renaming a `BodyState` value means renaming
    // the page as well.
    body.ctrlType->SetPage(EnumName(state));
    body.SetRotation(degrees);
  };
  const MazeDashDirection out = directions[index];
  if (directions.size() == 1) return show(BodyState::Init, 0);
  if (index == 0) return show(BodyState::Tail, Degrees(out));
  // The head's own entry changes as soon as its next move is worked out.
  const MazeDashDirection in = directions[index - 1];
  if (index + 1 == std::ssize(directions)) return show(BodyState::Head, Degrees(in));
  if (in == out) return show(BodyState::Body, Degrees(out));
  show(BodyState::Body2, CornerDegrees(in, out));
}

void MazeDashBoard::RefreshTransferEffect() {
  const std::vector<int>& passed = _model.lstPassedTransfer;
  // Effects are kept and switched off when their portal is no longer passed, as after a reset,
  // then switched on again if it is passed anew.
  for (auto& [cell, effect] : _dicTransferEffect) {
    effect->GetObject()->SetActive(std::ranges::count(passed, cell) > 0);
  }
  for (std::size_t i = 0; i < passed.size(); ++i) {
    if (!_dicTransferEffect.contains(passed[i])) {
      auto* effect = AddEffectObject(MazeDashDefine::TRANSFER_EFFECT, passed[i]);
      // All portals share one effect name, so when it cannot be made there is no use in trying the
      // rest.
      if (!effect) return;
      _dicTransferEffect[passed[i]] = effect;
    }
    // The two passed-portal lists are read side by side and must stay equally long. The sign is
    // the opposite of the widgets' rotation: a direction at 90 degrees turns the effect to -180.
    const float degrees = -Degrees(_model.lstPassedTransferDirection[i]) - 90;
    _dicTransferEffect[passed[i]]->GetObject()->SetRotation({0, 0, degrees});
  }
}

tk::ObjectView* MazeDashBoard::AddEffectObject(std::string_view name, int cell) {
  engine::SceneObject* effect = MazeDashAssetModel::inst().Instantiate(name);
  if (!effect) return nullptr;
  auto* holder = _frmPlay.AddChild(New<tk::ObjectView>(effect));
  holder->SetPosition(CellCenter(_frmPlay, cell));
  return holder;
}

}  // namespace cabinet::maze_dash
