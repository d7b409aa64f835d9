#include "games/shapes/tray/piece_tray.h"

#include "games/shapes/tray/tray_layout.h"
#include "platform/tween/tween.h"

namespace cabinet::tray {

PieceTray::PieceTray(tk::Component& frame, std::vector<tk::Widget*> pieces, float scale, int rows)
    : _frame(frame), _pieces(std::move(pieces)), _scale(scale) {
  std::vector<Vec2> sizes;
  for (const tk::Widget* piece : _pieces) sizes.push_back(piece->Size() * scale);
  for (int i = 0; const Rect& box : ArrangeSlots(sizes, frame.Size(), rows)) {
    tk::Widget* slot = frame.ChildAt(i++);
    slot->SetSize(box.size);
    slot->SetCorner(box.position);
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
  return _frame.Box().position + _frame.ChildAt(piece)->Box().Center();
}

void PieceTray::TakeBack(int piece, float seconds) {
  // It shrinks towards its pivot, which need not be its middle.
  const Vec2 size = _pieces[piece]->Size(), pivot = _pieces[piece]->Pivot() * size;
  Send(piece, SlotPoint(piece) - pivot + (pivot - size / 2.f) * _scale, _scale, seconds);
}

void PieceTray::Lift(int piece, Vec2 finger, float seconds) {
  Send(piece, HeldCorner(piece, finger), 1, seconds);
}

void PieceTray::Carry(int piece, Vec2 finger) {
  KillTween(_move, true);
  _pieces[piece]->SetCorner(HeldCorner(piece, finger));
}

void PieceTray::PutDown(int piece, Vec2 corner) { Send(piece, corner, 1, 0); }

Vec2 PieceTray::HeldCorner(int piece, Vec2 finger) const {
  const Vec2 size = _pieces[piece]->Size();
  return finger - Vec2(size.x / 2, size.y + HOLD_LIFT);
}

void PieceTray::Send(int piece, Vec2 corner, float scale, float seconds) {
  tk::Widget* widget = _pieces[piece];
  KillTweensOf(widget, true);
  if (seconds == 0) {
    widget->SetCorner(corner);
    widget->SetScale(scale);
    return;
  }
  const Vec2 position = corner + widget->Position() - widget->Box().position;
  widget->TweenScale(Vec2(scale), seconds)->SetEase(Ease::LINEAR);
  _move = widget->TweenMove(position, seconds)->SetEase(Ease::LINEAR);
}

}  // namespace cabinet::tray
