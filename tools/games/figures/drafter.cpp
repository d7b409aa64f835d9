#include "games/figures/drafter.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

#include "platform/geometry/polygon.h"

namespace cabinet::figures {
namespace {

constexpr int MENDING_STEPS = 12;
/// From the line between the twins to their neighbours. After a jump the finger is still on the
/// first twin, and the moving line would take any neighbour of the second that lies under it.
constexpr double JUMP_CLEARANCE = 0.85;

/// A choice among the orbits of one layout.
class Choice {
 public:
  Choice(Orbits& orbits, std::vector<int> twins, int maxCrossings)
      : _orbits(orbits), _twins(std::move(twins)), _maxCrossings(maxCrossings) {}

  /// Takes orbits, short ones sooner, until the trail is about that long.
  void Fill(int passes, int doubles, Random& random) {
    const double whim = random.Range(0.3f, 2.f);
    std::vector<std::pair<double, int>> order;
    for (int i = 0; const Orbit& orbit : _orbits.All()) {
      order.emplace_back(orbit.length * (1 + whim * random.Value()), i++);
    }
    std::ranges::sort(order);
    for (const auto& [rank, orbit] : order) {
      const bool isDouble = std::ssize(_doubles) < doubles && Size(orbit) * 6 <= passes + 2;
      if (Passes() + Size(orbit) * (1 + isDouble) > passes || !Fits(orbit)) continue;
      (isDouble ? _doubles : _singles).push_back(orbit);
    }
  }

  /// Adds and drops orbits until one stroke could draw them. Gives whether that worked.
  bool MendParity(Random& random) {
    int last = -1;
    for (int step = 0; step < MENDING_STEPS && CountOdd(OddPoints()) > 2; ++step) {
      const std::uint64_t odd = OddPoints();
      std::pair best(1e9, -1);
      for (int i = 0; i < std::ssize(_orbits.All()); ++i) {
        const double cost = CountOdd(odd ^ _orbits.All()[i].oddPoints) + 3 * random.Value();
        if (i != last && cost < best.first && (IsSingle(i) || Fits(i))) best = {cost, i};
      }
      if ((last = best.second) < 0) return false;
      if (std::erase(_singles, last) == 0) _singles.push_back(last);
    }
    return CountOdd(OddPoints()) <= 2;
  }

  int Passes() const {
    int passes = 0;
    for (int orbit : _singles) passes += Size(orbit);
    for (int orbit : _doubles) passes += 2 * Size(orbit);
    return passes;
  }

  int Doubles() const { return static_cast<int>(_doubles.size()); }

  /// With only the points that are used. Nothing when a twin is not among them.
  std::optional<Figure> ToFigure() const {
    const auto& places = _orbits.GetLayout().points;
    Figure figure;
    std::vector<int> numbers(places.size(), -1);
    const auto number = [&](int place) {
      if (numbers[place] < 0) {
        numbers[place] = static_cast<int>(figure.points.size());
        figure.points.push_back(places[place]);
      }
      return numbers[place];
    };
    for (int passes : {1, 2}) {
      for (int orbit : passes == 1 ? _singles : _doubles) {
        for (const Link& link : _orbits.All()[orbit].links) {
          figure.links.push_back({number(link.a), number(link.b), link.bend, passes});
        }
      }
    }
    for (int twin : _twins) figure.twins.push_back(numbers[twin]);
    if (std::ranges::count(figure.twins, -1) > 0) return std::nullopt;
    return figure;
  }

 private:
  int Size(int orbit) const { return static_cast<int>(_orbits.All()[orbit].links.size()); }
  bool IsSingle(int orbit) const { return std::ranges::count(_singles, orbit) > 0; }

  bool Fits(int orbit) const {
    int crossings = *_orbits.Crossings(orbit, orbit);
    for (const auto* taken : {&_singles, &_doubles}) {
      for (int other : *taken) {
        const auto count = other == orbit ? std::nullopt : _orbits.Crossings(orbit, other);
        if (!count) return false;
        crossings += *count;
      }
    }
    return crossings <= _maxCrossings * Size(orbit);
  }

  std::uint64_t OddPoints() const {
    std::uint64_t odd = 0;
    for (int orbit : _singles) odd ^= _orbits.All()[orbit].oddPoints;
    return odd;
  }

  /// Twins are images of each other, so what arrives at one can always leave the other.
  int CountOdd(std::uint64_t points) const {
    for (int twin : _twins) points &= ~(std::uint64_t{1} << twin);
    return std::popcount(points);
  }

  Orbits& _orbits;
  std::vector<int> _twins;
  /// For each link that is added.
  int _maxCrossings;
  std::vector<int> _singles, _doubles;
};

std::vector<int> PickTwins(const Layout& layout, Random& random) {
  const int point = random.Range(0, static_cast<int>(layout.points.size()));
  return {point, random.Pick(layout.mappings).image[point]};
}

bool AreTwinsSafe(const Figure& figure) {
  if (figure.twins.empty()) return true;
  const geo::Segment jump{figure.points[figure.twins[0]], figure.points[figure.twins[1]]};
  return jump.Length() > 2 && std::ranges::all_of(figure.links, [&](const Link& link) {
           const auto isSafe = [&](int end, int other) {
             return figure.After(end) == end ||
                    jump.Distance(figure.points[other]) >= JUMP_CLEARANCE;
           };
           return isSafe(link.a, link.b) && isSafe(link.b, link.a);
         });
}

bool IsConnected(const Figure& figure) {
  std::vector<int> group(figure.points.size());
  std::iota(group.begin(), group.end(), 0);
  const auto join = [&](int a, int b) {
    std::ranges::replace(group, int{group[a]}, int{group[b]});
  };
  for (const Link& link : figure.links) join(link.a, link.b);
  if (!figure.twins.empty()) join(figure.twins[0], figure.twins[1]);
  return std::ranges::count(group, group[0]) == std::ssize(group);
}

/// Whether at least a fifth of the points lead to three others. A mere ring or necklace asks for no
/// thought, however often a naive player turns back in it.
bool HasJunctions(const Figure& figure) {
  std::vector<std::set<int>> neighbours(figure.points.size());
  for (const Link& link : figure.links) {
    neighbours[link.a].insert(link.b);
    neighbours[link.b].insert(link.a);
  }
  const auto junctions = std::ranges::count_if(neighbours, [](auto& at) { return at.size() > 2; });
  return junctions * 5 >= std::ssize(neighbours);
}

/// Higher for a full, balanced figure of few kinds of link. Nothing for one with a loose end.
std::optional<double> Beauty(const Figure& figure, Lines lines) {
  std::vector<std::vector<geo::Point>> headings(figure.points.size());
  std::set<std::pair<long, int>> kinds;
  double bent = 0;
  for (const Link& link : figure.links) {
    const geo::Bezier arc = ArcOf(figure.points, link);
    headings[link.a].push_back(glm::normalize(arc.TangentAt(0)));
    headings[link.b].push_back(-glm::normalize(arc.TangentAt(1)));
    kinds.emplace(std::lround(glm::distance(arc.from, arc.to) * 7), std::abs(link.bend));
    bent += link.bend != 0;
  }
  double idle = 0;
  for (const auto& at : headings) {
    if (at.size() < 2) return std::nullopt;
    if (at.size() == 2) idle += glm::dot(at[0], at[1]) < -0.9 ? 2.5 : 0.5;
  }
  const geo::Point size = geo::Polygon{figure.points}.Bounds().Size();
  const double squareness = std::min(size.x, size.y) / std::max(size.x, size.y);
  const auto links = static_cast<double>(figure.links.size());
  if (squareness < 0.6 || (lines == Lines::CURVED && bent < 0.4 * links)) return std::nullopt;
  return squareness - 2 * static_cast<double>(kinds.size()) / links -
         2 * idle / static_cast<double>(figure.points.size());
}

}  // namespace

Drafter::Drafter(Lines lines) : _lines(lines) {
  for (Layout& layout : MakeLayouts()) _layouts.emplace_back(std::move(layout), lines);
}

std::optional<Figure> Drafter::Draft(const Style& style, Random& random) {
  Orbits& orbits = random.Pick(_layouts);
  const Layout& layout = orbits.GetLayout();
  const int passes = style.passes.Draw(random), doubles = style.doubles.Draw(random);
  const auto places = std::ssize(layout.points);
  if (places > passes + 2 || places * 3 < passes) return std::nullopt;

  const bool hasTwins = random.Chance(style.twinChance);
  auto twins = hasTwins ? PickTwins(layout, random) : std::vector<int>();
  Choice choice(orbits, std::move(twins), random.Range(0, 3));
  choice.Fill(passes, doubles, random);
  if (!choice.MendParity(random) || choice.Doubles() < doubles ||
      choice.Passes() < style.passes.min || choice.Passes() > style.passes.max) {
    return std::nullopt;
  }

  auto figure = choice.ToFigure();
  if (!figure || !IsConnected(*figure) || !HasJunctions(*figure)) return std::nullopt;
  // Arcs may swell beyond the layout; shrinking much to fit them would eat up the clearances.
  if (FitToBoard(*figure) < 0.85) return std::nullopt;
  const auto beauty = Beauty(*figure, _lines);
  if (!beauty || !AreTwinsSafe(*figure) || !FindTrail(*figure, random)) return std::nullopt;

  // Some chance, or one family of figures would win every time.
  const double symmetry = std::min(0.1 * static_cast<double>(layout.mappings.size()), 0.5);
  figure->beauty = std::round((*beauty + symmetry + 0.4 * random.Value()) * 1000);
  const int dynamicArrows = style.dynamicArrows.Draw(random);
  if (AddArrows(*figure, Arrow::DYNAMIC, dynamicArrows, random) < dynamicArrows)
    return std::nullopt;
  AddArrows(*figure, Arrow::FIXED, style.arrows.Draw(random), random);
  return figure;
}

}  // namespace cabinet::figures
