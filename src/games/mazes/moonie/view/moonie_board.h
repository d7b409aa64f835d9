#pragma once

#include "games/mazes/moonie/rules/moonie_play.h"
#include "platform/engine/object_template.h"
#include "platform/engine/routine.h"

namespace cabinet::tk {
class ObjectView;
}

namespace cabinet::UI::Moonie {
class UIimaPlayer;
class UIMapLattice;
class UIMooniePlayFrame;
}  // namespace cabinet::UI::Moonie

namespace cabinet::moonie {

/// Shows a level in play on the frame, which owns the widgets. Both must outlive this.
class MoonieBoard : public Tracked {
 public:
  MoonieBoard(UI::Moonie::UIMooniePlayFrame& frame, const MooniePlay& play);

  /// Gives the ball a look and a paint drawn at random, and the trail that goes with them.
  void InitPlyer();
  /// Puts the paint and the ball as the play has them.
  void Refresh();
  /// The ball's bump at the end of a slide.
  void StopAnim(MoveDirection direction);
  /// The trail is hidden while the ball jumps, which would draw it across the board.
  void ShowTrail(bool show);

 private:
  void CreateMap();
  UI::Moonie::UIMapLattice* GetMapLattice(Cell cell);
  Vec2 PositionOf(Cell cell) const { return _origin + _floSize * Vec2(cell.X, cell.Y); }
  void OnTrailLoaded(const engine::Asset<engine::ObjectTemplate>& effect);
  engine::Routine lineShow();

  UI::Moonie::UIMooniePlayFrame& _frame;
  const MooniePlay& _play;
  /// The edge of a cell.
  float _floSize;
  Vec2 _origin;
  std::vector<std::pair<Cell, UI::Moonie::UIMapLattice*>> _floor;
  UI::Moonie::UIimaPlayer* _player = nullptr;
  Color _colorLattice;
  Handle<tk::ObjectView> _wraLine;
};

}  // namespace cabinet::moonie
