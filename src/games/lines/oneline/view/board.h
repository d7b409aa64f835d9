#pragma once

#include <optional>
#include <vector>

#include "UI/OneLine/UIOneLinePoint.h"
#include "games/lines/oneline/rules/stroke.h"
#include "games/lines/oneline/view/edge_view.h"

namespace cabinet::UI::OneLine {
class UIBeginPosEffect;
}

namespace cabinet::oneline {

/// Shows a figure and the stroke through it, with the effects and sounds of each move. It only
/// listens to the stroke and never changes it. Its widgets belong to the play area.
class Board : public Tracked {
 public:
  using Point = UI::OneLine::UIOneLinePoint;

  Board(tk::Component& playArea, const PathData& path, Stroke& stroke);

  const std::vector<Point*>& Points() const { return _lstPoint; }
  /// The point must be one of the level's.
  Point& GetUIPoint(int index) const;

  /// Draws a line from the current point to the finger, in board units; without one, hides it.
  void UpdateMovingLine(std::optional<Vec2> finger);

 private:
  Vec2 PlaceOf(int index) const;
  void DrawEdges();
  void InitMovingLine();
  void DrawPathPoint();
  void InitBeginPointEffect();

  void Refresh();
  void RefreshTipPointColor();
  void RefreshPassLines();
  void DrawPassLine(int from, int to);
  /// The newest.
  void RemovePassLine();
  void RefreshMarker();
  void OnArrive(int index);
  void OnReset();
  void OnComplete();
  void PlayLinkSound(bool isStart);

  tk::Component& _playArea;
  const PathData& _path;
  const Stroke& _stroke;

  std::vector<EdgeView> _edges;
  std::vector<Point*> _lstPoint;
  std::vector<tk::Widget*> _lstPassLine;
  tk::Widget* _movingLine = nullptr;
  UI::OneLine::UIBeginPosEffect* _beginEffect = nullptr;

  int _continuousLinkCount = 0;
  float _lastLinkTime = 0;
};

}  // namespace cabinet::oneline
