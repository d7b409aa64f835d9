#include "games/figures/orbits.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <limits>
#include <tuple>

#include "platform/geometry/segment.h"

namespace cabinet::figures {
namespace {

using geo::Point;
using Chain = std::vector<Point>;

/// From a link to any other point: a point's touch radius, and room for an unsteady finger.
constexpr double POINT_CLEARANCE = 0.55;
/// Between links that neither meet nor cross.
constexpr double LINK_CLEARANCE = 0.4;
constexpr double MIN_CORNER = 25, MIN_CURVED_CORNER = 29, MIN_CROSSING = 40;
constexpr double MAX_LENGTH = 5.8;
/// A curve counts as drawn with a fifth to go, and a fifth into the next it cannot be changed.
constexpr int CURVE_PIECES = 10, FIFTH = CURVE_PIECES / 5;
constexpr double MAX_HEAD_START = 0.18;

double DegreesBetween(Point a, Point b) {
  return glm::degrees(std::abs(std::atan2(geo::Cross(a, b), glm::dot(a, b))));
}

struct Nearest {
  double distance = std::numeric_limits<double>::infinity();
  /// How far along the chain.
  double share = 0;
};

Nearest NearestOn(const Chain& chain, Point point) {
  Nearest nearest;
  const auto pieces = std::ssize(chain) - 1;
  for (int i = 0; i < pieces; ++i) {
    const geo::Segment piece{chain[i], chain[i + 1]};
    const double t = piece.NearestParameter(point);
    const double distance = glm::distance(point, piece.PointAt(t));
    if (distance < nearest.distance - 1e-9)
      nearest = {distance, (i + t) / static_cast<double>(pieces)};
  }
  return nearest;
}

/// Whether two chains that begin at the same point part clearly.
bool PartClearly(const Chain& a, const Chain& b, Lines lines) {
  const double corner = DegreesBetween(a[1] - a[0], b[1] - b[0]);
  if (lines == Lines::STRAIGHT) return corner >= MIN_CORNER;
  // A finger that is finishing one curve must not yet be committed to the other.
  return corner >= MIN_CURVED_CORNER && NearestOn(a, b[FIFTH]).share <= MAX_HEAD_START &&
         NearestOn(b, a[FIFTH]).share <= MAX_HEAD_START;
}

/// The crossings of two chains, or nothing when they clash.
std::optional<int> Meet(const Chain& a, const Chain& b, Lines lines) {
  std::vector<Point> meetings;
  for (const Chain& one : {a, Chain(a.rbegin(), a.rend())}) {
    for (const Chain& other : {b, Chain(b.rbegin(), b.rend())}) {
      if (one[0] != other[0]) continue;
      if (!PartClearly(one, other, lines)) return std::nullopt;
      meetings.push_back(one[0]);
    }
  }
  const auto isNearMeeting = [&](Point point, double range) {
    return std::ranges::any_of(meetings,
                               [&](Point at) { return glm::distance(at, point) < range; });
  };

  const std::size_t corners = meetings.size();
  for (std::size_t i = 1; i < a.size(); ++i) {
    for (std::size_t j = 1; j < b.size(); ++j) {
      const geo::Segment one{a[i - 1], a[i]}, other{b[j - 1], b[j]};
      const geo::Intersection shared = geo::Intersect(one, other, 1e-6);
      if (!shared || isNearMeeting(shared.first, 0.02)) continue;
      const double angle = DegreesBetween(one.Delta(), other.Delta());
      if (angle < MIN_CROSSING || angle > 180 - MIN_CROSSING) return std::nullopt;
      if (isNearMeeting(shared.first, 0.8)) return std::nullopt;
      meetings.push_back(shared.first);
    }
  }
  for (Point point : a) {
    if (!isNearMeeting(point, 0.9) && NearestOn(b, point).distance < LINK_CLEARANCE)
      return std::nullopt;
  }
  return static_cast<int>(meetings.size() - corners);
}

Chain ChainOf(const std::vector<Point>& points, const Link& link, Lines lines) {
  const geo::Bezier arc = ArcOf(points, link);
  const int pieces = lines == Lines::STRAIGHT ? 1 : CURVE_PIECES;
  Chain chain;
  for (int i = 0; i <= pieces; ++i) chain.push_back(arc.PointAt(1.0 * i / pieces));
  return chain;
}

}  // namespace

Orbits::Orbits(Layout layout, Lines lines) : _layout(std::move(layout)), _lines(lines) {
  std::vector<int> bends{0};
  for (int bend : lines == Lines::CURVED ? _layout.bends : std::vector<int>()) {
    bends.insert(bends.end(), {bend, -bend});
  }
  for (int b = 0; b < std::ssize(_layout.points); ++b) {
    for (int a = 0; a < b; ++a) {
      for (int bend : bends) Offer({a, b, bend});
    }
  }
  _crossings.resize(_orbits.size() * _orbits.size());
}

void Orbits::Offer(const Link& link) {
  Orbit orbit{.length = std::round(ArcOf(_layout.points, link).Length() * 100) / 100};
  for (const Mapping& mapping : _layout.mappings) {
    const Link image = mapping(link);
    // Each orbit is made once, from its least link.
    if (std::tie(image.a, image.b, image.bend) < std::tie(link.a, link.b, link.bend)) return;
    if (std::ranges::count(orbit.links, image) > 0) continue;
    orbit.links.push_back(image);
    orbit.chains.push_back(ChainOf(_layout.points, image, _lines));
    orbit.oddPoints ^= std::uint64_t{1} << image.a ^ std::uint64_t{1} << image.b;
  }
  for (int i = 0; i < std::ssize(_layout.points); ++i) {
    if (i == link.a || i == link.b) continue;
    if (NearestOn(orbit.chains[0], _layout.points[i]).distance < POINT_CLEARANCE) return;
  }
  if (orbit.length <= MAX_LENGTH && CountCrossings(orbit, orbit))
    _orbits.push_back(std::move(orbit));
}

std::optional<int> Orbits::Crossings(int first, int second) {
  const auto [low, high] = std::minmax(first, second);
  auto& known = _crossings[low * _orbits.size() + high];
  if (!known) known = CountCrossings(_orbits[low], _orbits[high]);
  return *known;
}

std::optional<int> Orbits::CountCrossings(const Orbit& first, const Orbit& second) const {
  // By symmetry, every link of the first meets the second as its first link does.
  const bool isSame = &first == &second;
  int crossings = 0;
  for (std::size_t i = isSame ? 1 : 0; i < second.chains.size(); ++i) {
    const auto met = Meet(first.chains[0], second.chains[i], _lines);
    if (!met) return std::nullopt;
    crossings += *met;
  }
  return crossings * static_cast<int>(first.links.size()) / (isSame ? 2 : 1);
}

}  // namespace cabinet::figures
