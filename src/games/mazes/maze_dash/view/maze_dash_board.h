#pragma once

#include <map>

#include "games/mazes/maze_dash/rules/maze_dash_model.h"
#include "games/mazes/maze_dash/view/board_layout.h"

namespace cabinet::tk {
class ObjectView;
}

namespace cabinet::UI::MazeDash {
class UIMazeDashItemRender;
class UIMazeDashMapRender;
class UIMazeDashPlayerBody;
}  // namespace cabinet::UI::MazeDash

namespace cabinet::maze_dash {

/// Plays one of the game's sounds, by its name alone.
void PlaySound(std::string_view name);

/// Shows a model on the play frame, which owns the widgets and must outlive this.
class MazeDashBoard : public Tracked {
 public:
  MazeDashBoard(UIMazeDashPlayFrame& frame, const MazeDashModel& model);

  /// Catches up with the model. With `showDisappearTransition` it is a step of play, in which items
  /// go with their effects; without, the board is simply put as the model has it.
  void Refresh(bool showDisappearTransition);
  void ShakeHead(int snake);

 private:
  using ItemRender = UI::MazeDash::UIMazeDashItemRender;
  using PlayerBody = UI::MazeDash::UIMazeDashPlayerBody;
  /// The pages of a body cell. `Body2` is a corner.
  enum class BodyState { Init, Head, Body, Body2, Tail };
  struct Item {
    ItemRender* render;
    bool isPresent = true;
  };

  void RenderMapList(int index, UI::MazeDash::UIMazeDashMapRender* render);
  void RefreshItem();
  void RefreshItemState(bool showDisappearTransition);
  void Settle(ItemRender& render, const MazeDashItemData& kind, bool isPresent);
  void Disappear(ItemRender& render, int cell);
  void RefreshPlayer();
  static void RefreshBodyState(PlayerBody& body, const MazeDashPlayerModel& player, int index);
  void RefreshTransferEffect();
  /// Null when the effect is missing.
  tk::ObjectView* AddEffectObject(std::string_view name, int cell);

  UIMazeDashPlayFrame& _frmPlay;
  const MazeDashModel& _model;
  std::map<int, Item> _dicItemRender;
  std::vector<std::vector<PlayerBody*>> _lstPlayerBody;
  std::map<int, tk::ObjectView*> _dicTransferEffect;
};

}  // namespace cabinet::maze_dash
