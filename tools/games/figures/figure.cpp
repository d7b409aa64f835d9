#include "games/figures/figure.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "platform/geometry/polygon.h"

namespace cabinet::figures {
namespace {

constexpr int TRAIL_ATTEMPTS = 1500;

/// The item's place in the list, where it is added when missing.
template <class T>
int Intern(std::vector<T>& list, const T& item) {
  const auto index = std::ranges::find(list, item) - list.begin();
  if (index == std::ssize(list)) list.push_back(item);
  return static_cast<int>(index);
}

Pass Trace(Figure& figure, const Link& link) {
  for (int i = 0; i < std::ssize(figure.links); ++i) {
    if (figure.links[i] != link && figure.links[i] != link.Reversed()) continue;
    ++figure.links[i].passes;
    return {i, figure.links[i].a != link.a};
  }
  return {Intern(figure.links, link), false};
}

/// A random walk, as far as it gets.
std::vector<Pass> Wander(const Figure& figure, const std::vector<std::vector<Pass>>& exits,
                         int start, Random& random) {
  std::vector<int> used(figure.links.size());
  std::vector<Pass> trail, open;
  for (int point = start;; point = figure.After(figure.To(trail.back()))) {
    open = exits[point];
    std::erase_if(open,
                  [&](Pass pass) { return used[pass.link] == figure.links[pass.link].passes; });
    if (open.empty()) return trail;
    trail.push_back(random.Pick(open));
    ++used[trail.back().link];
  }
}

/// Whether no other link runs under where an arrow is drawn, at or just before the link's middle.
bool HasRoomForArrow(const Figure& figure, const Link& link) {
  constexpr double ROOM = 0.25;
  constexpr int PIECES = 8;
  const geo::Bezier own = ArcOf(figure.points, link);
  return std::ranges::none_of(figure.links, [&](const Link& other) {
    const geo::Bezier arc = ArcOf(figure.points, other);
    for (double i = 0; i < PIECES && other != link; ++i) {
      const geo::Segment piece{arc.PointAt(i / PIECES), arc.PointAt((i + 1) / PIECES)};
      if (std::min(piece.Distance(own.PointAt(0.42)), piece.Distance(own.PointAt(0.5))) < ROOM)
        return true;
    }
    return false;
  });
}

/// Whether a player could tell which point turns a dynamic arrow on the link: one end, and one
/// only, is yellow. A point cannot show that and be a twin as well.
bool CanBeDynamic(const Figure& figure, const Link& link) {
  return link.passes == 1 && figure.After(link.a) == link.a &&
         std::ranges::none_of(figure.links, [&](const Link& other) {
           return other.arrow == Arrow::DYNAMIC && (other.a == link.b || other.b == link.a);
         });
}

/// Whether the trail only ever goes the way that an arrow listed on the link would point.
bool TrailObeys(const Figure& figure, int link, Arrow arrow) {
  if (arrow == Arrow::DYNAMIC && !CanBeDynamic(figure, figure.links[link])) return false;
  const int trigger = figure.links[link].a;
  bool isTurned = false;
  for (Pass pass : figure.trail) {
    if (pass.link == link && pass.isReverse != isTurned) return false;
    if (arrow == Arrow::DYNAMIC && figure.To(pass) == trigger) isTurned = !isTurned;
  }
  return true;
}

}  // namespace

int Figure::After(int point) const {
  if (twins.empty()) return point;
  return point == twins[0] ? twins[1] : point == twins[1] ? twins[0] : point;
}

void Figure::Reverse(int link) {
  links[link] = links[link].Reversed();
  for (Pass& pass : trail) pass.isReverse ^= pass.link == link;
}

geo::Bezier ArcOf(const std::vector<geo::Point>& points, const Link& link) {
  const geo::Point from = points[link.a], to = points[link.b];
  const double angle = glm::radians(static_cast<double>(link.bend));
  // The handle length that keeps a cubic curve closest to the circular arc.
  const geo::Point handle = (to - from) * 2.0 / (3 * (1 + std::cos(angle)));
  const geo::Point ahead = handle * std::cos(angle);
  const geo::Point aside = geo::Point(-handle.y, handle.x) * std::sin(angle);
  return {from, from + ahead + aside, to - ahead + aside, to};
}

geo::Point Rounded(geo::Point point) {
  // The nudge keeps exact halves from falling either way with the last bit of a sine.
  return glm::floor(point * 1000.0 + 0.500123) / 1000.0;
}

double FitToBoard(Figure& figure) {
  geo::Polygon outline;
  for (const Link& link : figure.links) {
    const geo::Bezier arc = ArcOf(figure.points, link);
    for (int i = 0; i <= 8; ++i) outline.vertices.push_back(arc.PointAt(i / 8.0));
  }
  const geo::Box bounds = outline.Bounds();
  const geo::Point room = 2.0 * HALF_BOARD / bounds.Size();
  const double scale = std::min(room.x, room.y);
  for (geo::Point& point : figure.points) point = Rounded((point - bounds.Center()) * scale);
  return scale;
}

Figure Sketch(const std::vector<Step>& steps) {
  Figure figure;
  std::optional<int> from;
  for (const Step& step : steps) {
    const int to = Intern(figure.points, {step.x, step.y});
    if (step.isJump) {
      figure.twins = {*from, to};
    } else if (from) {
      figure.trail.push_back(Trace(figure, {*from, to, step.bend, 1, step.arrow}));
    }
    from = to;
  }
  FitToBoard(figure);
  return figure;
}

bool FindTrail(Figure& figure, Random& random) {
  std::vector<std::vector<Pass>> exits(figure.points.size());
  std::vector<int> degrees(figure.points.size());
  std::size_t length = 0;
  for (int i = 0; i < std::ssize(figure.links); ++i) {
    for (Pass pass : {Pass{i, false}, Pass{i, true}}) {
      exits[figure.From(pass)].push_back(pass);
      degrees[figure.From(pass)] += figure.links[i].passes;
    }
    length += figure.links[i].passes;
  }

  std::vector<int> ordinary, odd;
  for (int point = 0; point < std::ssize(degrees); ++point) {
    if (figure.After(point) != point) continue;
    ordinary.push_back(point);
    if (degrees[point] % 2 == 1) odd.push_back(point);
  }
  for (int attempt = 0; attempt < TRAIL_ATTEMPTS; ++attempt) {
    figure.trail = Wander(figure, exits, random.Pick(odd.empty() ? ordinary : odd), random);
    if (figure.trail.size() == length) return true;
  }
  return false;
}

int AddArrows(Figure& figure, Arrow arrow, int count, Random& random) {
  std::vector<int> order(figure.links.size());
  std::iota(order.begin(), order.end(), 0);
  random.Shuffle(order);

  int added = 0;
  for (int link : order) {
    if (added == count || figure.links[link].arrow != Arrow::NONE) continue;
    if (random.Chance(0.5)) figure.Reverse(link);
    if (!TrailObeys(figure, link, arrow)) figure.Reverse(link);
    if (!TrailObeys(figure, link, arrow) || !HasRoomForArrow(figure, figure.links[link])) continue;
    figure.links[link].arrow = arrow;
    ++added;
  }
  return added;
}

}  // namespace cabinet::figures
