#pragma once

#include <map>

#include "core/obj_pool.h"
#include "games/lines/weave/rules/grid_layout.h"
#include "games/lines/weave/rules/weave_model.h"
#include "games/lines/weave/view/weave_parts.h"
#include "platform/tween/tween.h"

namespace cabinet::engine {
class SceneObject;
}

namespace cabinet::weave {

/// Shows one of the model's figures, with the handle by which a segment is dragged. Places are in
/// the play frame's units, and a mirrored figure mirrors those that it is given.
class FigureView : public tk::Component {
 public:
  FigureView(const WeaveLineModel& model, int group, GridLayout grid);

  /// Draws the figure anew.
  void RefreshLines();
  /// Which of its segments a widget belongs to.
  std::optional<int> LineIndexOf(tk::Widget* widget) const;

  /// Puts the handle in a segment's place, or the segment back.
  void RefreshSelectLine(int lineIndex);
  void RefreshUnselectLine(int lineIndex);
  /// Moves the handle to the model's snap point or, without one, to the finger.
  void RefreshMovingLinesTransform(Vec2 finger);

  /// Twangs a segment, after the handle has sprung back from where it was let go, if it was.
  void ShowLineShakeEffect(int lineIndex, std::optional<Vec2> released);
  /// Ends that at once, and hides the handle.
  void StopLineShakeEffect();

  /// The points pop in and the segments vanish; then the segments grow back.
  void BeginResetEffect();
  void GrowLines();
  void ShowComplete();

 private:
  bool IsMirror() const;
  int Page() const;
  UIWeaveLineLine* TakeLine();
  void ShowEnds(Line line, WeaveLinePointState state);
  void ShowHandle(bool isShown);
  void PlaceHandle(Vec2 place);
  void LoadShakeEffect();
  void PlayShake(const UIWeaveLineLine& line, bool isFlipped);

  const WeaveLineModel& _model;
  int _group;
  GridLayout _grid;

  tk::Component *_linesContainer, *_pointContainer;
  /// What is in a pool stays a child, unseen.
  ObjPool<UIWeaveLineLine*> _uiLinePool;
  ObjPool<UIWeaveLinePoint*> _uiPointPool;
  /// In the order of the model's segments.
  std::vector<UIWeaveLineLine*> _lstShowUILine;
  /// By grid point.
  std::map<int, UIWeaveLinePoint*> _lstShowUIPoint;

  Line _draggedLine;
  UIWeaveLinePoint* _movingPoint;
  /// From the first and the second end of the dragged segment.
  UIWeaveLineLine *_movingLine1, *_movingLine2;
  /// Null when it could not be loaded.
  engine::SceneObject* _lineShakeEffect = nullptr;
  Handle<Tween> _seqLineShake;
};

}  // namespace cabinet::weave
