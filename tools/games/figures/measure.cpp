#include "games/figures/measure.h"

#include <algorithm>

namespace cabinet::figures {
namespace {

using geo::Point;

constexpr int PLAYS = 90;

/// Makes a random move that does not strand the player at once. Gives false when there is none.
bool MoveOn(Walk& walk, Random& random) {
  std::vector<int> moves = walk.Moves();
  random.Shuffle(moves);
  for (int move : moves) {
    walk.Take(move);
    if (!walk.Moves().empty() || walk.IsComplete()) return true;
    walk.Undo();
  }
  return false;
}

/// The marks in whole numbers, in the frame that has those two axes.
std::vector<std::vector<int>> Describe(const std::vector<Mark>& marks, Point origin, Point xAxis,
                                       Point yAxis) {
  // The odd offset keeps the lattices' simple fractions away from where rounding tips over.
  const auto coarse = [](double value) {
    return static_cast<int>(std::floor(value * 16 + 0.4137));
  };
  std::vector<std::vector<int>> rows;
  for (const Mark& mark : marks) {
    std::vector<int> row;
    for (Point point : mark.points) {
      row.push_back(coarse(glm::dot(point - origin, xAxis)) * 100 +
                    coarse(glm::dot(point - origin, yAxis)));
    }
    if (!mark.isDirected) row = std::min(row, std::vector(row.rbegin(), row.rend()));
    row.push_back(mark.kind);
    rows.push_back(std::move(row));
  }
  std::ranges::sort(rows);
  return rows;
}

}  // namespace

double MeasureDifficulty(Walk& walk, const std::vector<int>& points, int goodStart, int passes) {
  Random random(1);
  int wins = 0;
  for (int play = 0; play < PLAYS; ++play) {
    walk.Start(play % 3 == 0 ? random.Pick(points) : goodStart);
    while (MoveOn(walk, random)) continue;
    wins += walk.IsComplete();
  }
  return std::round(passes * 10 + 100 * std::log2((PLAYS + 0.5) / (wins + 0.5))) / 100;
}

std::string CanonicalDrawing(const std::vector<Mark>& marks) {
  std::vector<Point> points;
  for (const Mark& mark : marks)
    points.insert(points.end(), mark.points.begin(), mark.points.end());
  Point centre{};
  for (Point point : points) centre += point / static_cast<double>(points.size());
  double radius = 0;
  for (Point point : points) radius = std::max(radius, glm::distance(point, centre));

  // Each of the outermost points in turn gives the drawing an upright.
  std::vector<std::vector<int>> least;
  for (auto point = points.begin(); point != points.end() && radius > 0; ++point) {
    const bool isRepeat = std::find(points.begin(), point, *point) != point;
    if (isRepeat || glm::distance(*point, centre) < 0.99 * radius) continue;
    const Point up = glm::normalize(*point - centre) / radius;
    for (Point side : {Point(up.y, -up.x), Point(-up.y, up.x)}) {
      auto rows = Describe(marks, centre, side, up);
      if (least.empty() || rows < least) least = std::move(rows);
    }
  }

  std::string text;
  for (const auto& row : least) {
    for (int number : row) text += std::to_string(number) + ',';
    text += ';';
  }
  return text;
}

std::string CanonicalOutline(const Figure& figure) {
  std::vector<Mark> marks;
  for (const Link& link : figure.links) {
    const geo::Bezier arc = ArcOf(figure.points, link);
    marks.push_back({0, false, {arc.from, arc.PointAt(0.5), arc.to}});
  }
  return CanonicalDrawing(marks);
}

}  // namespace cabinet::figures
