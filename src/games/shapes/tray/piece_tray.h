#pragma once

#include <vector>

#include "platform/toolkit/component.h"

namespace cabinet::tray {

/// How far a held piece's bottom edge is above the finger, which would otherwise hide it.
inline constexpr float HOLD_LIFT = 60;

/// Where the pieces of a packing puzzle wait, shrunk, and how the finger takes them. The tray is
/// magnified, with all that lies in it, as far as its pieces allow. A touch on a piece's slot
/// counts as one on the piece, as long as the piece is not on the board.
class PieceTray : public Tracked {
 public:
  /// Points are in the units of the tray frame's parent.
  struct Listener {
    Delegate<bool(int)> isPlaced;
    Delegate<void(int, Vec2)> onTouchBegin;
    Delegate<void(Vec2)> onTouchMove;
    Delegate<void(int)> onTouchEnd;
  };

  /// The frame's first children are the slots, of which there must be one for each piece. The
  /// pieces lie in `layer`, which fills the frame's parent, and return there when they are taken.
  /// `scale` is theirs within the tray.
  PieceTray(tk::Component& frame, tk::Component& layer, std::vector<tk::Widget*> pieces,
            float scale, int oneRowLimit);

  void Listen(Listener listener);

  /// The middle of the piece's slot.
  Vec2 SlotPoint(int piece) const;

  /// Lays a widget of the piece's size in its slot, `depth` lower than the piece at full size. It
  /// stays there while the piece is away.
  void Underlay(int piece, tk::Widget* widget, float depth);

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
  void Send(int piece, tk::Component& parent, Vec2 corner, float scale, float seconds);

  tk::Component& _frame;
  tk::Component& _layer;
  std::vector<tk::Widget*> _pieces;
  float _scale;
  Listener _listener;
  Handle<Tween> _currMoveTweener;
};

}  // namespace cabinet::tray
