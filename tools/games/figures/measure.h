#pragma once

#include <string>
#include <vector>

#include "games/figures/figure.h"

namespace cabinet::figures {

/// A level under its game's own rules, as a player who tries things out sees it.
class Walk {
 public:
  virtual ~Walk() = default;

  /// Wipes the board, and stands on a point.
  virtual void Start(int point) = 0;
  virtual std::vector<int> Moves() const = 0;
  virtual void Take(int move) = 0;
  virtual void Undo() = 0;
  virtual bool IsComplete() const = 0;
};

/// A tenth for each pass, and one more for each doubling of the tries that a naive player needs.
/// That player looks one move ahead, and two times in three knows where to start.
double MeasureDifficulty(Walk& walk, const std::vector<int>& points, int goodStart, int passes);

/// Something on a board: a line through its points, or a single point.
struct Mark {
  int kind;
  bool isDirected;
  std::vector<geo::Point> points;
};

/// A text that drawings share when one is the other moved, scaled, mirrored or turned by any angle.
std::string CanonicalDrawing(const std::vector<Mark>& marks);

/// The same for a figure's bare lines, whatever arrows they carry.
std::string CanonicalOutline(const Figure& figure);

}  // namespace cabinet::figures
