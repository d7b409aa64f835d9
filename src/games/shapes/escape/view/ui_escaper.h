#pragma once

#include "UI/Escape/UIEscaperBase.h"
#include "games/shapes/escape/rules/escape_model.h"
#include "platform/tween/tween.h"

namespace cabinet::UI::Escape {

class UIEscapeBlock;

/// One block of the escape board, as a child of the room.
class UIEscaper : public UIEscaperBase {
 public:
  enum class BlockType { H_left, H_mid, H_right, V_up, V_mid, V_down };
  enum class BlockArrow { None, Up, Left, Right, Down, Circle };

  /// A snap has ended.
  Event<> onMoveComplete;

  /// Shows the model's block of that number.
  void Init(escape::EscapeModel& model, int index);
  /// Leaves only its flat shape.
  void HideDetails();
  const escape::Escaper& escaper() const { return _model->GetEscaper(_index); }

  /// Goes to where the model has the block.
  void ReFitPosFromIndex();
  /// Moves the model's block to the cells that the drag has reached, and glides there.
  void ReFitIndexFromPos();
  /// Limits a drag to the block's run, as that lies on the stage now.
  void UpdateDragBounds();
  /// How far it has been dragged from its cells, in cells. Down and right count upwards.
  float Travel() const;

 private:
  void OnBlockRender(int cell, UIEscapeBlock* item);
  BlockArrow ArrowOf(int cell) const;
  Vec2 Home() const;
  /// 0 for a horizontal block, 1 for a vertical one.
  int Axis() const { return escaper().direction == escape::MoveDirection::Vertical; }

  escape::EscapeModel* _model = nullptr;
  int _index = 0;
  int _blockCnt = 0;
  Handle<Tween> _snap;
};

}  // namespace cabinet::UI::Escape
