#pragma once

#include <vector>

#include "platform/toolkit/component.h"

namespace cabinet::tray {

/// How far a held piece's bottom edge is above the finger, which would otherwise hide it.
inline constexpr float HOLD_LIFT = 60;

/// Where the pieces of a packing puzzle wait, shrunk, and how the finger takes them. A touch on a
/// piece's slot counts as one on the piece, as long as the piece is not on the board.
class PieceTray : public Tracked {
 public:
  /// Points are in the units of the tray frame's parent.
  struct Listener {
    Delegate<bool(int)> isPlaced;
    Delegate<void(int, Vec2)> onTouchBegin;
    Delegate<void(Vec2)> onTouchMove;
    Delegate<void(int)> onTouchEnd;
  };

  /// The frame's children are the slots, of which there must be one for each piece. The pieces have
  /// their full sizes, and a parent that shares its origin with the frame's.
  PieceTray(tk::Component& frame, std::vector<tk::Widget*> pieces, float scale, int rows);

  void Listen(Listener listener);

  float Scale() const { return _scale; }
  /// The middle of the piece's slot.
  Vec2 SlotPoint(int piece) const;

  /// Brings the piece to rest on its slot, at once when `seconds` is 0.
  void TakeBack(int piece, float seconds);
  /// Lets the piece grow to full size on its way to the finger.
  void Lift(int piece, Vec2 finger, float seconds);
  /// Keeps the piece above the finger.
  void Carry(int piece, Vec2 finger);
  /// Puts the piece down at full size.
  void PutDown(int piece, Vec2 corner);

  /// The top-left corner of a piece that the finger holds.
  Vec2 HeldCorner(int piece, Vec2 finger) const;
  /// Where the finger must be to hold the piece with that corner.
  Vec2 FingerFor(int piece, Vec2 corner) const { return corner - HeldCorner(piece, {}); }

 private:
  void ListenTo(tk::Widget& widget, int piece, bool isSlot);
  void Send(int piece, Vec2 corner, float scale, float seconds);

  tk::Component& _frame;
  std::vector<tk::Widget*> _pieces;
  float _scale;
  Listener _listener;
  Handle<Tween> _move;
};

}  // namespace cabinet::tray
