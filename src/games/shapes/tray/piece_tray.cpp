/*
 * Arranges puzzle pieces in a tray and moves them between it and the layer on which they are held
 * and laid down. The constructor fixes the zoom and the slots, Listen passes touches to the
 * listener, and its owner answers with Lift, Carry, PutDown or TakeBack. All of these but Carry go
 * through Send, which stops running tweens, changes the parent, and then sets or tweens corner and
 * scale. Slots are found by piece number among the frame's first children, so nothing may be
 * inserted before them.
 */
#include "games/shapes/tray/piece_tray.h"

#include "games/shapes/tray/tray_layout.h"
#include "platform/tween/tween.h"

namespace cabinet::tray {
namespace {

/// The scale of a piece in the hand, and on the board.
constexpr float SELECT_SIZE = 1, PLACED_SIZE = 1;
/// A waiting piece never looks larger than this, so that it is not taken for a placed one.
constexpr float LARGEST_LOOK = 0.6f;

/// Moves a widget to the top of its parent, or of a sibling of that, with no change on the screen.
/// Both scale about their top-left corners.
void MoveInto(tk::Component& parent, tk::Widget& widget) {
  const tk::Component& old = *widget.Parent();
  const Vec2 pivot = widget.Pivot() * widget.Size();
  // Scaling leaves the pivot point in place, so that point is what gets converted. In a parent at
  // 100 with scale 2, a pivot point at 30 lies at 160, which stays 160 in a parent at 0 with scale
  // 1.
  const Vec2 place = old.Position() + (widget.Box().position + pivot) * old.Scale();
  widget.SetCorner((place - parent.Position()) / parent.Scale() - pivot);
  widget.SetScale(widget.Scale() * old.Scale() / parent.Scale());
  parent.AddChild(&widget);
}

}  // namespace

PieceTray::PieceTray(tk::Component& frame, tk::Component& layer, std::vector<tk::Widget*> pieces,
                     float scale, int oneRowLimit)
    : _frame(frame), _layer(layer), _pieces(std::move(pieces)), _scale(scale) {
  std::vector<Vec2> sizes;
  for (const tk::Widget* piece : _pieces) sizes.push_back(piece->Size() * scale);
  const TrayLayout layout = ArrangeSlots(sizes, frame.Size(), oneRowLimit);
  // A waiting piece is drawn at scale times zoom. With a scale of 0.4 the zoom is capped at 1.5,
  // as 0.4 * 1.5 = 0.6.
  const float zoom = std::min(layout.zoom, LARGEST_LOOK / scale);
  frame.SetPivot({0, 0});
  frame.SetScale(zoom);
  // Keeps the drawn size: 600 at zoom 1.5 becomes 400 units, which are drawn as 600. The slots lie
  // inside the frame and are divided likewise.
  frame.SetSize(frame.Size() / zoom);
  for (int i = 0; const Rect& box : layout.slots) {
    tk::Widget* slot = frame.ChildAt(i++);
    slot->SetSize(box.size / zoom);
    slot->SetCorner(box.position / zoom);
  }
}

void PieceTray::Listen(Listener listener) {
  _listener = std::move(listener);
  for (int i = 0; i < std::ssize(_pieces); ++i) {
    ListenTo(*_pieces[i], i, false);
    ListenTo(*_frame.ChildAt(i), i, true);
  }
}

void PieceTray::ListenTo(tk::Widget& widget, int piece, bool isSlot) {
  // Asked at each touch, so a slot goes quiet as soon as its piece is on the board.
  const auto isIgnored = [=, this] { return isSlot && _listener.isPlaced(piece); };
  const auto pointOf = [this](const tk::TouchEvent& touch) {
    return _frame.Parent()->GlobalToLocal(touch.position);
  };
  widget.onTouchBegin.Add({this, [=, this](tk::TouchEvent& touch) {
                             if (!isIgnored()) _listener.onTouchBegin(piece, pointOf(touch));
                           }});
  widget.onTouchMove.Add(
      {this, [=, this](tk::TouchEvent& touch) { _listener.onTouchMove(pointOf(touch)); }});
  widget.onTouchEnd.Add({this, [=, this] {
                           if (!isIgnored()) _listener.onTouchEnd(piece);
                         }});
}

Vec2 PieceTray::SlotPoint(int piece) const {
  return _frame.Position() + _frame.ChildAt(piece)->Box().Center() * _frame.Scale();
}

void PieceTray::Underlay(int piece, tk::Widget* widget, float depth) {
  _frame.AddChild(widget)->SetScale(_scale);
  widget->SetCenter(_frame.ChildAt(piece)->Box().Center() + Vec2(0, depth * _scale));
}

void PieceTray::TakeBack(int piece, float seconds) {
  // It shrinks towards its pivot, which need not be its middle.
  const Vec2 size = _pieces[piece]->Size(), pivot = _pieces[piece]->Pivot() * size;
  const Vec2 middle = _frame.ChildAt(piece)->Box().Center();
  // For a size of 100, pivot 0, scale 0.5 and middle 200, the corner is 200 - 0 + (0 - 50) * 0.5 =
  // 175. The piece then covers 175 to 225, centred on the slot.
  Send(piece, _frame, middle - pivot + (pivot - size / 2.f) * _scale, _scale, seconds);
}

void PieceTray::Lift(int piece, Vec2 finger, float seconds) {
  Send(piece, _layer, HeldCorner(piece, finger), SELECT_SIZE, seconds);
}

void PieceTray::Carry(int piece, Vec2 finger) {
  // Stops only the move, so a piece just lifted keeps growing while it follows the finger.
  KillTween(_currMoveTweener, true);
  _pieces[piece]->SetCorner(HeldCorner(piece, finger));
}

void PieceTray::PutDown(int piece, Vec2 corner) { Send(piece, _layer, corner, PLACED_SIZE, 0); }

Vec2 PieceTray::HeldCorner(int piece, Vec2 finger) const {
  const Vec2 size = _pieces[piece]->Size();
  // For a piece of 100 by 80 and a finger at (200, 300), the corner is (150, 160), and the bottom
  // edge at 240 is 60 above the finger.
  return finger - Vec2(size.x / 2, size.y + HOLD_LIFT);
}

void PieceTray::Send(int piece, tk::Component& parent, Vec2 corner, float scale, float seconds) {
  tk::Widget* widget = _pieces[piece];
  // Running tweens aim at places in the old parent's units, so they must end before the parent
  // changes.
  KillTweensOf(widget, true);
  MoveInto(parent, *widget);
  if (seconds == 0) {
    widget->SetCorner(corner);
    widget->SetScale(scale);
    return;
  }
  // The tween moves Position, which can differ from the box's corner, so the distance between the
  // two is added.
  const Vec2 position = corner + widget->Position() - widget->Box().position;
  widget->TweenScale(Vec2(scale), seconds)->SetEase(Ease::LINEAR);
  _currMoveTweener = widget->TweenMove(position, seconds)->SetEase(Ease::LINEAR);
}

}  // namespace cabinet::tray
